#pragma once

#include "platform/vendors/Camera.h"
#include "ui/Controller.h"

namespace Taleon {

/// Shows the camera's picture and, while it plays, looks in it for a transfer text. It stops at the first one.
class QRWebCamManager final : public Component {
public:
    static void Describe(Describer<QRWebCamManager>& d);
    void Init(Action<QString> callback) { _callback = std::move(callback); }

    void Play();
    void Stop();

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { Stop(); }
    void DecodeQR();

    Ref<Image> _picture;
    std::optional<Camera> _camera;
    /// The latest frame, until it has been searched.
    QImage _unreadFrame;
    Action<QString> _callback;
    bool _isPlaying = false;
};

} // namespace Taleon
