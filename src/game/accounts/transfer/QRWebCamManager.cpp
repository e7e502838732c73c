/*
 * Feeds camera frames to the screen and searches them for a transfer text while playing. `Start`
 * opens the camera, `Update` keeps the newest frame and `DecodeQR` consumes it, so each frame is
 * searched at most once. The first valid text stops the search and goes to the callback.
 */
#include "game/accounts/transfer/QRWebCamManager.h"

#include "core/logging/LoggerFactory.h"
#include "game/accounts/transfer/QRAuthInfo.h"
#include "platform/media/QrCode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("QRWebCamManager");

bool IsValidateQR(const QString& text) {
    try {
        // There are two ways to fail: text that does not decode throws, while decoded text that
        // lacks a value gives a null user.
        return bool(QRAuthInfo(text).AuthUser());
    } catch (const FormatException& failure) {
        LOG->Error("The QR code holds no transfer text", failure);
        return false;
    }
}

} // namespace

void QRWebCamManager::Describe(Describer<QRWebCamManager>& d) {
    d.Template("UI/Dialog/Welcome/QRSelectDialog/pfQRWebCam@embededsync");
    d.Bind("WebCam", &QRWebCamManager::_picture);
    d.Created(&QRWebCamManager::Init);
}

void QRWebCamManager::Play() {
    // Set even when no camera is open, so `Update` will search as soon as there are frames.
    _isPlaying = true;
    if (_camera) {
        _camera->Play();
    }
}

void QRWebCamManager::Stop() {
    _isPlaying = false;
    if (_camera) {
        _camera->Stop();
    }
}

void QRWebCamManager::Start() {
    if (Camera::IsPresent()) {
        // A phone's sensor lies on its side.
        _camera.emplace(QSize(Screen::Height(), Screen::Width())).Play();
    }
}

void QRWebCamManager::Update() {
    if (const QImage frame = _camera ? _camera->TakeFrame() : QImage(); !frame.isNull()) {
        _picture->SetSprite(Sprite::FromImage(frame));
        _unreadFrame = frame;
    }
    if (_isPlaying) {
        DecodeQR();
    }
}

void QRWebCamManager::OnApplicationPause(bool paused) {
    // While the component is inactive, a return to the application must not start the search.
    if (IsActiveAndEnabled()) {
        paused ? Stop() : Play();
    }
}

void QRWebCamManager::DecodeQR() {
    const std::optional<QString> text = QrCode::Decode(std::exchange(_unreadFrame, {}));
    if (text && IsValidateQR(*text)) {
        // Stopping first keeps the next `Update` from reporting the same code again.
        Stop();
        _callback(*text);
    }
}

} // namespace Taleon
