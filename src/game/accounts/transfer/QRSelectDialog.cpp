/*
 * Offers to show this device's code or to scan another one, switching between a menu layer and a
 * camera layer in the same dialog. `Start` creates the camera reader inside the second layer and
 * gives it the caller's callback, so a scanned text goes straight to the caller. The two buttons
 * that change layers fade the camera layer, and input is off on both while a fade runs.
 */
#include "game/accounts/transfer/QRSelectDialog.h"

#include "core/util/StringExtensions.h"
#include "game/accounts/push/SystemSettingsDialog.h"
#include "game/accounts/transfer/QRShowDialog.h"
#include "game/accounts/transfer/QRWebCamManager.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

namespace {

constexpr auto LOGO_NAME = "txLogoTaleon";
constexpr float FADE_SECONDS = 1;

// Both settings go together: a layer that is out of use neither reacts nor stops touches meant for
// the other one.
void SetTakesInput(const Ref<SceneObject>& layer, bool takes) {
    layer->SetInteractable(takes);
    layer->SetBlocksRaycasts(takes);
}

} // namespace

void QRSelectDialog::Describe(Describer<QRSelectDialog>& d) {
    d.Template("UI/Dialog/Welcome/QRSelectDialog/pfQRSelectDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&QRSelectDialog::_screenStructure, &QRSelectDialog::_translator, &QRSelectDialog::_uiService,
             &QRSelectDialog::_dialogs);
    d.Bind("LogoContainer", &QRSelectDialog::_logoImage);
    d.Bind("QRDialog", &QRSelectDialog::_qrDialog);
    d.Bind("QRPanel", &QRSelectDialog::_qrPanel);
    d.OnClick("CloseButton", &QRSelectDialog::OnCloseClick);
    d.OnClick("ShowButton", &QRSelectDialog::OnShowButtonClick);
    d.OnClick("ScanButton", &QRSelectDialog::OnScanButtonClick);
    d.OnClick("BackButton", &QRSelectDialog::OnBackButtonClick);
    d.Created(&QRSelectDialog::Init);
}

void QRSelectDialog::Init(const QString& qrInfo, Action<QString> callback) {
    _qrInfo = qrInfo;
    _callback = std::move(callback);
    _qrPanel->SetAlpha(0);
    // Alpha alone only hides the panel; without this it could still catch touches over the menu.
    SetTakesInput(_qrPanel, false);
    // For `Lang::RU` the name is lowered to "ru" and capitalised, giving "txLogoTaleonRu". If no
    // such sprite is found, the template's picture stays.
    if (const auto logo =
            Sprite::FindEmbedded(LOGO_NAME + StringExtension::Capitalize(EnumName(_translator->Lang()).toLower()))) {
        _logoImage->SetSprite(logo);
    }
}

void QRSelectDialog::Start() {
    _screenStructure->AttachToFullScreen(Owner());
    CreateReader().Forget();
}

Task<> QRSelectDialog::CreateReader() {
    _qrManager = co_await _uiService->CreateAsync<QRWebCamManager>(_qrPanel, _callback);
}

void QRSelectDialog::OnCloseClick() {
    // Keeps a second click from calling back again while the caller hides the dialog.
    SetTakesInput(_qrDialog, false);
    _callback(CLOSE);
}

void QRSelectDialog::OnShowButtonClick() {
    _dialogs->ShowModal<QRShowDialog>(_qrInfo);
}

Task<> QRSelectDialog::OnScanButtonClick() {
    const bool confirmed = co_await DialogManagerHelper::Ask<AlertWithButtons>(
        _dialogs, "#qrScanTitle", "#qrScanMessage", "#goButton", "#cancel");
    // The checks run from left to right, so camera access is requested only after the player has
    // agreed and a camera is known to be present.
    if (!confirmed || !Camera::IsPresent() || !co_await Camera::RequestAccess()) {
        co_return;
    }
    SetTakesInput(_qrDialog, false);
    _qrPanel->SetActive(true);
    co_await Tweens::Fade(_qrPanel, 1, FADE_SECONDS);
    SetTakesInput(_qrPanel, true);
    // The search starts after the fade, so no code is reported before the player can see the
    // picture.
    _qrManager->Play();
}

Task<> QRSelectDialog::OnBackButtonClick() {
    SetTakesInput(_qrPanel, false);
    co_await Tweens::Fade(_qrPanel, 0, FADE_SECONDS);
    _qrManager->Stop();
    _qrPanel->SetActive(false);
    SetTakesInput(_qrDialog, true);
}

} // namespace Taleon
