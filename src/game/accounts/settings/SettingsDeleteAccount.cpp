/*
 * After two confirmations a click removes the account while a loading display covers the wait,
 * then tells the player how it went. `OnClick` drives the flow and `Remove` does the work, turning
 * any exception into a plain false so that the click has a single failure path. The account type
 * given at creation decides whether an Apple sign-in is revoked first.
 */
#include "game/accounts/settings/SettingsDeleteAccount.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/auth/AuthService.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/library/IAuthFacade.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/common/DialogManagerHelper.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("SettingsDeleteAccount");

constexpr auto TITLE = "#removeAccountTitle";
constexpr float TIME_BEFORE_REMOVING = 5;

} // namespace

void SettingsDeleteAccount::Describe(Describer<SettingsDeleteAccount>& d) {
    d.Template("UI/Panel/Home/LeftMenu/Elements/pfDeleteAccount@embededsync");
    d.Inject(&SettingsDeleteAccount::_dialogs, &SettingsDeleteAccount::_authFacade,
             &SettingsDeleteAccount::_authService, &SettingsDeleteAccount::_authUserService);
    d.OnClick("", &SettingsDeleteAccount::OnClick);
    d.Created(&SettingsDeleteAccount::Init);
}

Task<> SettingsDeleteAccount::OnClick() {
    using namespace DialogManagerHelper;
    // `||` stops at the first refusal, so a player who declines the first question never sees the
    // timed one.
    if (!co_await ShowConfirm(_dialogs, TITLE, "#removeAccountMessage") ||
        !co_await ShowConfirmWithTimer(_dialogs, TITLE, "#removeAccountWarnMessage", TIME_BEFORE_REMOVING)) {
        co_return;
    }
    const bool removed = co_await WhileLoading(_dialogs, Remove());
    ShowAlert(_dialogs, TITLE, removed ? "#removeAccountSuccess" : "#removeAccountFailed");
    if (removed) {
        AppContext::Resolve<IGameRouter>()->Restart();
    }
}

Task<bool> SettingsDeleteAccount::Remove() {
    try {
        if (_accountType == AccountType::APPLE) {
            // Comes before the detaching: if it throws, nothing has been detached and the local
            // user is kept.
            co_await _authFacade->Revoke(AccountType::APPLE);
        }
        if (co_await _authService->DetachAll()) {
            // Cleared only once the detaching has succeeded; a false answer falls through to the
            // common `co_return false`.
            _authUserService->ClearAuthUser();
            co_return true;
        }
    } catch (...) {
        LOG->Error("Detach account error, account type: " + EnumName(_accountType) + " ", std::current_exception());
    }
    co_return false;
}

} // namespace Taleon
