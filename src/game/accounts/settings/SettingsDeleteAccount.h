#pragma once

#include "game/base/model/Account.h"
#include "ui/Controller.h"

namespace Taleon {

class AuthService;
class AuthUserService;
class IAuthFacade;

/// The settings row that, after asking twice, frees all of the player's accounts and starts the game afresh.
class SettingsDeleteAccount final : public Component {
public:
    static void Describe(Describer<SettingsDeleteAccount>& d);
    void Init(AccountType accountType) { _accountType = accountType; }

private:
    Task<> OnClick();
    /// False when the account is still there.
    Task<bool> Remove();

    Ref<DialogManager> _dialogs;
    Ref<IAuthFacade> _authFacade;
    Ref<AuthService> _authService;
    Ref<AuthUserService> _authUserService;
    AccountType _accountType = AccountType::DEVICE;
};

} // namespace Taleon
