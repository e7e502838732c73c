#pragma once

#include "game/base/model/Account.h"
#include "platform/async/Promise.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// The game's one entry to account operations. A refusal or a broken-off sign-in rejects with `AuthException`.
class IAuthFacade {
public:
    virtual ~IAuthFacade() = default;

    /// Logs in with the stored game account, and forgets it when the server refuses.
    virtual Promise<> Relogin() = 0;
    /// Makes a new player for the provider's account.
    virtual Promise<> Register(AccountType accountType) = 0;
    /// Becomes the player who owns the provider's account.
    virtual Promise<> Authenticate(AccountType type) = 0;
    virtual Promise<> Attach(AccountType type) = 0;
    virtual Promise<> Detach(AccountType type) = 0;
    virtual Promise<> Revoke(AccountType type) = 0;
    /// Takes the provider's account away from its owner, for the current player.
    virtual Promise<> Replace(AccountType type) = 0;

    virtual bool LoggedIn() const = 0;
    virtual bool HasAccount(AccountType accountType) const = 0;
    /// These two are null when nothing is stored.
    virtual Ref<std::vector<AccountType>> GetAccountList() const = 0;
    virtual Ref<AuthUser> GetAuthUser() const = 0;
};

} // namespace Taleon
