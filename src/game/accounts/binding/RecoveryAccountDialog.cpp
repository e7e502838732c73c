#include "game/accounts/binding/RecoveryAccountDialog.h"

#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/binding/AccountFailures.h"
#include "game/accounts/binding/RestoreAccountService.h"
#include "game/accounts/library/IAuthFacade.h"
#include "game/base/config/GameConfig.h"
#include "game/common/WaitScope.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("RecoveryAccountDialog");

/// Logs the failure, and gives the message for the player.
QString Explain(const std::exception_ptr& failure, AccountType type) {
    if (AccountFailures::HasCode(failure, AuthResultCode::ACCOUNT_NOT_FOUND)) {
        LOG->Error("Restore failed, account not found", failure);
        return PlatformUtils::IsAndroid() ? "#recoveryErrorNoAccountAndroid" : "#recoveryErrorNoAccount";
    }
    if (AccountFailures::HasCode(failure, AuthResultCode::CANCELLED)) {
        LOG->Debug("Restore failed, account restore canceled");
        return "#recoveryCancelled";
    }
    if (const auto* auth = ExceptionAs<AuthException>(failure)) {
        LOG->Error("Restore failed, auth exception code=" + EnumName(auth->ResultCode), failure);
    } else {
        LOG->Error("Restore account unexpected error, accountType:= " + EnumName(type) + " ", failure);
    }
    return "#recoveryErrorDescription";
}

} // namespace

void RecoveryAccountDialog::Describe(Describer<RecoveryAccountDialog>& d) {
    d.Template("UI/Dialog/Home/pfRecoveryAccountDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&RecoveryAccountDialog::_dialogs, &RecoveryAccountDialog::_restoreService,
             &RecoveryAccountDialog::_authFacade, &RecoveryAccountDialog::_gameConfig);
    d.Bind("pfGPAButton", &RecoveryAccountDialog::_playGamesButton);
    d.Bind("pfGCButton", &RecoveryAccountDialog::_gameCenterButton);
    d.Bind("pfFacebookButton", &RecoveryAccountDialog::_facebookButton);
    d.Bind("DescriptionText", &RecoveryAccountDialog::_description);
    d.OnClick("GoogleButton", &RecoveryAccountDialog::OnRestoreClick<AccountType::GOOGLE_PLAY_GAMES>);
    d.OnClick("AppleButton", &RecoveryAccountDialog::OnRestoreClick<AccountType::APPLE_GAME_CENTER>);
    d.OnClick("FacebookButton", &RecoveryAccountDialog::OnRestoreClick<AccountType::FACEBOOK>);
    d.OnClick("CloseButton", &RecoveryAccountDialog::Close);
    d.Created(&RecoveryAccountDialog::Init);
}

void RecoveryAccountDialog::Init(bool isFacebookAuthEnabled) {
    const bool playGames = CanRestoreFrom(AccountType::GOOGLE_PLAY_GAMES);
    const bool gameCenter = CanRestoreFrom(AccountType::APPLE_GAME_CENTER);
    const bool facebook = isFacebookAuthEnabled && CanRestoreFrom(AccountType::FACEBOOK);
    _playGamesButton->SetActive(playGames);
    _gameCenterButton->SetActive(gameCenter);
    _facebookButton->SetActive(facebook);
    _description->SetText(playGames || gameCenter || facebook ? "#recoveryAccountDescription"
                                                              : "#noRecoveryAccountDescription");
}

bool RecoveryAccountDialog::CanRestoreFrom(AccountType type) const {
    return RestoreAccountService::GetAvailableRestoreAccountTypes().contains(type) && !_authFacade->HasAccount(type) &&
           std::ranges::count(_gameConfig->ActiveAccountTypes(), type) > 0;
}

Task<> RecoveryAccountDialog::Restore(AccountType type) {
    const WaitScope wait(_dialogs);
    try {
        co_await _restoreService->Restore(type);
    } catch (...) {
        DialogManagerHelper::ShowAlert(_dialogs, "#attention", Explain(std::current_exception(), type));
    }
}

} // namespace Taleon
