#pragma once

#include "core/ioc/Injection.h"
#include "core/repository/LocalPrefsRepository.h"
#include "game/base/model/Account.h"

namespace Taleon {

/// The stored game account. It holds a password, so it lives in the protected storage.
class AuthUserRepository : public LocalPrefsSingleRepository<AuthUser> {
public:
    static constexpr auto REPOSITORY_KEY = "login";

    AuthUserRepository() : LocalPrefsSingleRepository(REPOSITORY_KEY, PrefsStore::PROTECTED) {}

    /// Also finds a record that an earlier version left in the plain settings, and moves it.
    Ref<AuthUser> Get() const override;
};

/// The one owner of the stored game account.
class AuthUserService : public Object {
public:
    static void Describe(Injections<AuthUserService>& d) { d.Inject(&AuthUserService::_repository); }

    /// Null when none is stored.
    Ref<AuthUser> GetAuthUser() const { return _repository->Get(); }
    void SaveAuthUser(const AuthUser& authUser) { _repository->Set(New<AuthUser>(authUser)); }
    void ClearAuthUser() { _repository->Delete(); }
    bool IsLoggedIn() const { return bool(GetAuthUser()); }

private:
    Ref<AuthUserRepository> _repository;
};

} // namespace Taleon
