/*
 * Fills the settings page from the player, the configuration and the attached accounts. The
 * account rows are rebuilt as a whole: each provider row receives a callback that runs
 * UpdateAccounts again after a successful bind or unbind. The QR part asks for a code, transfers
 * the player to the account it holds and restarts the game.
 */
#include "game/accounts/settings/RightMenuSettingsPanel.h"

#include "core/device/PlatformUtils.h"
#include "core/ioc/AppContext.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "game/accounts/auth/AuthService.h"
#include "game/accounts/binding/AttachAccountService.h"
#include "game/accounts/library/IAuthFacade.h"
#include "game/accounts/settings/DeviceSwitches.h"
#include "game/accounts/settings/LanguageChoice.h"
#include "game/accounts/settings/SettingAccountPanel.h"
#include "game/accounts/settings/SettingsDeleteAccount.h"
#include "game/accounts/transfer/QRSelectDialog.h"
#include "game/base/config/GameConfig.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/common/CustomToggleComponent.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("RightMenuSettingsPanel");

} // namespace

void RightMenuSettingsPanel::Describe(Describer<RightMenuSettingsPanel>& d) {
    using Self = RightMenuSettingsPanel;
    d.Base<RightMenuPanel>();
    d.Template("UI/Panel/Home/LeftMenu/pfRightMenuSettingPanel@embededsync");
    d.Inject(&Self::_uiService, &Self::_gameConfig, &Self::_playerService, &Self::_geoIpService, &Self::_authService,
             &Self::_authFacade);
    d.BindController("DeviceSwitches", &Self::_switches);
    d.BindController("LanguageRow", &Self::_language);
    d.BindController("NotificationToggle", &Self::_notificationToggle);
    d.Bind("NotificationStroke", &Self::_notificationRow);
    d.Bind("SocialContainer", &Self::_socialContainer);
    d.Bind("AccountContainer", &Self::_accountContainer);
    d.Bind("QRLoginContainer", &Self::_qrContainer);
    d.OnClick("VKLinkButton", &Self::OnVkLinkClick);
    d.OnClick("AccountButton", &Self::OnQrClick);
}

// Everything but the account rows is set before this returns; the returned task covers the
// building of those rows.
Task<> RightMenuSettingsPanel::Fill() {
    _notificationToggle->InitStartValue(_playerService->Player()->NotificationEnabled);
    _notificationToggle->OnToggle.Subscribe(
        this, [this] { _playerService->UpdateNotificationStatus(_notificationToggle->Toggled()); });
    // The community link needs both a configured address and Russian as the stored language.
    _socialContainer->SetActive(!_gameConfig->VkUrl().isEmpty() &&
                                LangUtils::ValueOf(SettingsData::Lang()) == Lang::RU);
    _qrContainer->SetActive(_gameConfig->QRAuth());
    return UpdateAccounts();
}

void RightMenuSettingsPanel::OnVkLinkClick() {
    Application::OpenUrl(_gameConfig->VkUrl());
}

// The old rows are removed first, then the providers are added in the fixed order below, each
// awaited before the next so that the order on screen holds. The delete row, if there is one,
// comes last.
Task<> RightMenuSettingsPanel::UpdateAccounts() {
    for (const Ref<SceneObject>& row : _accountContainer->Children()) {
        row->DestroyImmediate();
    }
    // This destroys the very row that calls it, so a row must not use its own members after the
    // call.
    const Action<> rebuild = Bind(this, [this] { UpdateAccounts().Forget(); });
    for (const AccountType type : {AccountType::FACEBOOK, AccountType::GOOGLE, AccountType::APPLE}) {
        // Facebook has a further switch that depends on the country; the other two need only
        // IsAvailable.
        if (IsAvailable(type) && (type != AccountType::FACEBOOK || IsFacebookEnabled())) {
            co_await _uiService->CreateAsync<SettingAccountPanel>(_accountContainer, type,
                                                                  _authFacade->HasAccount(type), rebuild);
        }
    }
    if (const std::optional<AccountType> type = DeletableAccount()) {
        _notificationRow->SetActive(false);
        co_await _uiService->CreateAsync<SettingsDeleteAccount>(_accountContainer, *type);
    }
}

// Both the attach service and the configuration must list the type. A provider that the service
// offers but the configuration leaves out gets no row.
bool RightMenuSettingsPanel::IsAvailable(AccountType type) const {
    return AttachAccountService::GetAvailableAccountTypes().contains(type) &&
           std::ranges::count(_gameConfig->ActiveAccountTypes(), type) > 0;
}

// A player in one of the listed countries follows the separate Ru switch, and everyone else the
// general one.
bool RightMenuSettingsPanel::IsFacebookEnabled() const {
    const FacebookConfig& facebook = _gameConfig->Facebook();
    return _geoIpService->IsIncludeCurrentCountry(facebook.GetCountriesRu()) ? facebook.AuthEnabledRu()
                                                                             : facebook.AuthEnabled();
}

// The result depends on the platform's own provider, Apple on iOS and Google on other mobile
// platforms. While that one is not attached, the device account is returned, even if Facebook is
// attached.
std::optional<AccountType> RightMenuSettingsPanel::DeletableAccount() const {
    if (!Application::IsMobilePlatform()) {
        return std::nullopt;
    }
    const AccountType own = PlatformUtils::IsIOS() ? AccountType::APPLE : AccountType::GOOGLE;
    if (!_authFacade->HasAccount(own)) {
        return AccountType::DEVICE;
    }
    // On Android an attached Google account also needs the removal setting: with it off, nothing
    // is returned and no delete row appears. Apple skips that setting, but both must still pass
    // IsAvailable.
    const bool allowed = own == AccountType::APPLE || _gameConfig->AndroidRemovingAccount();
    return allowed && IsAvailable(own) ? std::optional(own) : std::nullopt;
}

Task<> RightMenuSettingsPanel::OnQrClick() {
    const QString text =
        co_await DialogManagerHelper::Ask<QRSelectDialog, QString>(_dialogs, _authService->GetQRAuthInfo().QRInfo());
    // CLOSE is an answer in place of a scanned text, so it must be sorted out before the text is
    // parsed.
    if (text == QRSelectDialog::CLOSE) {
        co_return co_await HideQrDialog();
    }
    try {
        co_await DialogManagerHelper::WhileLoading(_dialogs, _authService->Transfer(*QRAuthInfo(text).AuthUser()));
        // Success leaves here without hiding the dialog, as the game restarts. The steps for a
        // failure stand after the catch block, where co_await is allowed.
        co_return AppContext::Resolve<IGameRouter>()->Restart();
    } catch (...) {
        LOG->Warn("QR sign-in failed", std::current_exception());
    }
    co_await HideQrDialog();
    co_await DialogManagerHelper::ShowAlert(_dialogs, "#error", "#authAuthFault");
}

// Does nothing to a dialog that is already gone. The caller resumes on the next frame, so the
// error alert is requested only after the hide.
Task<> RightMenuSettingsPanel::HideQrDialog() {
    if (const auto dialog = _dialogs->GetDialog<QRSelectDialog>()) {
        _dialogs->Hide(dialog);
    }
    return NextFrame();
}

} // namespace Taleon
