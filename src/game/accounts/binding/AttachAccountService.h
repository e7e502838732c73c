#pragma once

#include "core/ioc/Injection.h"
#include "game/base/model/Account.h"
#include "platform/async/Task.h"

namespace Taleon {

class DialogManager;
class IAuthFacade;
class PlayerService;

/// Binds and unbinds the player's social accounts. When one belongs to another player, the player chooses which to
/// keep.
class AttachAccountService : public Object {
public:
    static void Describe(Injections<AttachAccountService>& d);
    /// The types that this platform can bind.
    static QList<AccountType> GetAvailableAccountTypes();

    /// Choosing the other player restarts the game; closing the choice throws `AttachAccountException`.
    Task<> Attach(AccountType type);
    Task<> Detach(AccountType type);
    /// Whether the player could get this account back on another device.
    bool HasPersistenceAccount() const;

private:
    Task<> AttachAlreadyRegistered(AccountType type, QString otherUserId);
    Task<> Replace(AccountType type);
    Task<> ChangeAccount(AccountType type);

    Ref<IAuthFacade> _authFacade;
    IoCProvider<DialogManager> _dialogManager;
    Ref<PlayerService> _playerService;
};

} // namespace Taleon
