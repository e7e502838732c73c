/*
 * Draws the transfer text as a QR picture and lets it bounce to its final size; a tap hides the
 * dialog.
 */
#include "game/accounts/transfer/QRShowDialog.h"

#include "platform/animation/Tween.h"
#include "platform/media/QrCode.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

namespace {

constexpr QSize CODE_SIZE(512, 512);
constexpr float SETTLED_SCALE = 0.6F;
constexpr float SETTLE_SECONDS = 1;

} // namespace

void QRShowDialog::Describe(Describer<QRShowDialog>& d) {
    d.Template("UI/Panel/Home/LeftMenu/Elements/pfQRShowDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&QRShowDialog::_dialogs);
    d.Bind("QRImage", &QRShowDialog::_qrImage);
    d.OnClick("CloseTap", &QRShowDialog::OnCloseClick);
    d.Created(&QRShowDialog::Init);
}

void QRShowDialog::Init(const QString& qrInfo) {
    // An account-less caller passes an empty text, for which nothing is encoded.
    if (!qrInfo.isEmpty()) {
        _qrImage->SetSprite(Sprite::FromImage(QrCode::Encode(qrInfo, CODE_SIZE)));
    }
    // Runs with or without a code, and ends at 0.6 of full size on both axes.
    Tweens::Scale(_qrImage->Owner(), {SETTLED_SCALE, SETTLED_SCALE}, SETTLE_SECONDS).SetEase(Ease::OUT_BOUNCE);
}

} // namespace Taleon
