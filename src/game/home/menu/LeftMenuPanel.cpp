/*
 * Runs a drawer that slides in over a fog, and starts the right-hand panels from its entries.
 * Every tap handler first asks IsLockedClick, which joins two flags: one is held by Slide while
 * the drawer moves, the other by OpenRightPanel until the panel's callback clears it. A new
 * handler needs the same test, or it will react in the middle of a slide or under an open panel.
 */
#include "game/home/menu/LeftMenuPanel.h"

#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "game/accounts/settings/RightMenuSettingsPanel.h"
#include "game/base/config/GameConfig.h"
#include "game/books/service/MainMenuService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RightMenuPanel.h"
#include "game/home/menu/NewsPanels.h"
#include "game/home/menu/PassPanels.h"
#include "game/player/service/PlayerService.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

constexpr float OPENED_MENU_POS = 0;
// The drawer's x position when closed; opening moves it from -800 to 0 and closing moves it back,
// both over MENU_OPEN_TIME.
constexpr float CLOSED_MENU_POS = -800;
constexpr float MENU_OPEN_TIME = 0.3F;

} // namespace

void LeftMenuPanel::Describe(Describer<LeftMenuPanel>& d) {
    d.Template("UI/Panel/Home/LeftMenu/pfLeftMenuPanel@embededsync");
    d.Inject(&LeftMenuPanel::_playerService, &LeftMenuPanel::_dialogs, &LeftMenuPanel::_config,
             &LeftMenuPanel::_mainMenu);
    d.Bind("Drawer", &LeftMenuPanel::_drawer);
    d.Bind("DarkFog", &LeftMenuPanel::_fogAnimator);
    d.Bind("OpenButton", &LeftMenuPanel::_openButton);
    d.Bind("CloseButton", &LeftMenuPanel::_closeButton);
    d.Bind("MenuButtonTop", &LeftMenuPanel::_menuButtonTop);
    d.Bind("PIDValueTC", &LeftMenuPanel::_pidValue);
    d.Bind("VersionValueTC", &LeftMenuPanel::_versionValue);
    d.Bind("PrivacyPolicyLinkText", &LeftMenuPanel::_privacyPolicyLink);
    d.Bind("RulesLinkText", &LeftMenuPanel::_rulesLink);
    d.OnClick("OpenButton", &LeftMenuPanel::OnOpenButtonClick);
    d.OnClick("CloseButton", &LeftMenuPanel::OnCloseButtonClick);
    d.OnClick("DarkFog", &LeftMenuPanel::OnCloseButtonClick);
    d.OnClick("pfIDCopyButton", &LeftMenuPanel::OnCopyPIDClick);
    d.OnClick("PrivacyPolicyLinkText", &LeftMenuPanel::OnPrivacyPolicyClick);
    d.OnClick("RulesLinkText", &LeftMenuPanel::OnRulesClick);
    d.OnClick("NewsButton", &LeftMenuPanel::OpenRightPanel<RightMenuNewsPanel>);
    d.OnClick("NoticeButton", &LeftMenuPanel::OpenRightPanel<RightMenuNoticePanel>);
    d.OnClick("CollectionButton", &LeftMenuPanel::OpenRightPanel<RightMenuPassPanel>);
    d.OnClick("SettingButton", &LeftMenuPanel::OpenRightPanel<RightMenuSettingsPanel>);
    d.Created(&LeftMenuPanel::Init);
}

void LeftMenuPanel::Init() {
    _pidValue->SetText(QString::number(_playerService->Player()->Id));
    _versionValue->SetText(Application::Version());
    // Each link is shown only if its address is configured, so OnRulesClick needs no test for an
    // empty one.
    _rulesLink->SetActive(!_config->AppRulesUrl().isEmpty());
    _privacyPolicyLink->SetActive(!_config->ConfidentialityUrl().isEmpty());
    _mainMenu->OnMenuButtonVisible.Subscribe(this, [this](bool isVisible) { _menuButtonTop->SetActive(isVisible); });
}

Task<> LeftMenuPanel::OnOpenButtonClick() {
    if (!IsLockedClick()) {
        // The fog and the close button appear before the drawer moves, so that the fog's "Open"
        // trigger plays on an active object.
        ShowOpened(true);
        co_await Slide("Open", OPENED_MENU_POS);
    }
}

Task<> LeftMenuPanel::OnCloseButtonClick() {
    if (!IsLockedClick()) {
        // The reverse order of opening: the fog must stay active until its "Close" animation and
        // the slide are over, so the objects are switched only after the wait.
        co_await Slide("Close", CLOSED_MENU_POS);
        ShowOpened(false);
    }
}

// Keeps exactly one of the open and close buttons active, and the fog together with the close
// button.
void LeftMenuPanel::ShowOpened(bool opened) {
    _fogAnimator->Owner()->SetActive(opened);
    _closeButton->SetActive(opened);
    _openButton->SetActive(!opened);
}

// Takes the trigger by value, so the coroutine owns its string across the wait. The lock is set
// before the first suspension, so a second tap cannot start a competing slide.
Task<> LeftMenuPanel::Slide(QString fogTrigger, float position) {
    _isLockedClick = true;
    _fogAnimator->SetTrigger(fogTrigger);
    co_await Tweens::AnchorPosX(_drawer, position, MENU_OPEN_TIME);
    _isLockedClick = false;
}

void LeftMenuPanel::OnCopyPIDClick() {
    if (!IsLockedClick()) {
        Application::SetClipboard(QString::number(_playerService->Player()->Id));
        DialogManagerHelper::ShowAlert(_dialogs, "", "#copyPlayerId").Forget();
    }
}

void LeftMenuPanel::OnPrivacyPolicyClick() {
    if (!IsLockedClick()) {
        // The language is read at each tap, so a change made in the settings panel counts without
        // rebuilding the menu.
        const bool russian = LangUtils::ValueOf(SettingsData::Lang()) == Lang::RU;
        Application::OpenUrl(russian ? _config->ConfidentialityUrl() : _config->UsConfidentialityUrl());
    }
}

void LeftMenuPanel::OnRulesClick() {
    if (!IsLockedClick()) {
        Application::OpenUrl(_config->AppRulesUrl());
    }
}

// A template can be defined here because its only uses are the four entries in Describe.
template <class Panel>
void LeftMenuPanel::OpenRightPanel() {
    if (IsLockedClick()) {
        return;
    }
    _dialogs->ShowModal<RightMenuBackground>();
    // The panel needs the background's open and close callbacks, so the background is shown first
    // and then looked up. If it is not found, no panel opens and the menu stays unlocked.
    if (const auto background = _dialogs->GetNewestOpenDialog<RightMenuBackground>()) {
        _isOpenedRightPanel = true;
        _dialogs->ShowModal<Panel>(background->OnOpen(), background->OnClose(),
                                   Bind(this, [this] { _isOpenedRightPanel = false; }));
    }
}

} // namespace Taleon
