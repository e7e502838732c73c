#pragma once

#include "core/ioc/Injection.h"
#include "core/repository/LocalPrefsRepository.h"
#include "game/accounts/model/IAccountAdapter.h"

namespace Taleon {

struct AppleUser {
    QString UserId;

    static constexpr auto FIELDS = Fields(FIELD(UserId));
};

/// Who signed in with Apple last.
class AppleUserRepository : public LocalPrefsSingleRepository<AppleUser> {
public:
    AppleUserRepository() : LocalPrefsSingleRepository("appleUser") {}
};

/// Signs in with Apple: silently for a player who has done so before, and with the full login if that fails.
class AppleAccountAdapter : public Object, public IAccountAdapter {
public:
    static void Describe(Injections<AppleAccountAdapter>& d);

    void Configure(const Ref<SceneObject>& /*container*/, const Ref<Configuration>& /*config*/) override {}
    Promise<AccountCredentials> SignIn() override;
    /// Only forgets the player; Apple offers no sign-out.
    Promise<> SignOut() override;

private:
    Task<AccountCredentials> SignInWithApple();

    Ref<AppleUserRepository> _appleUserRepository;
};

} // namespace Taleon
