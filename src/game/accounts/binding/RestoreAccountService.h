#pragma once

#include "core/ioc/Injection.h"
#include "game/base/model/Account.h"
#include "platform/async/Task.h"

namespace Taleon {

class AccountAdapterManager;
class AccountRepository;
class AuthEndpoint;
class AuthUserService;
class GameConfig;

/// Brings back, on this device, the player who owns a social or game-platform account.
class RestoreAccountService : public Object {
public:
    static void Describe(Injections<RestoreAccountService>& d);
    /// The types that this platform can restore from.
    static QList<AccountType> GetAvailableRestoreAccountTypes();

    /// Restarts the game as that player. After a failure the stored account is as it was.
    Task<> Restore(AccountType type);
    /// No account that could be restored from is bound.
    bool NeedRestoreAccount() const;
    /// The game-platform types that are not bound.
    QList<AccountType> GetAccountsForRestore() const;

private:
    Task<> DoRestore(AccountType type);
    Task<AccountCredentials> SignIn(AccountType type);

    Ref<AuthEndpoint> _authEndpoint;
    Ref<AccountAdapterManager> _adapterManager;
    Ref<AccountRepository> _accountRepository;
    Ref<AuthUserService> _authUserService;
    Ref<GameConfig> _gameConfig;
};

} // namespace Taleon
