#pragma once

#include "platform/async/Task.h"
#include <QImage>

namespace Taleon {

/// The device's camera. The stand-in shows the file "camera.png" of the data folder, and follows its changes.
class Camera {
public:
    static bool IsPresent();
    /// Asks the player once, and answers whether access is granted.
    static Task<bool> RequestAccess();

    explicit Camera(QSize requestedSize) : _size(requestedSize) {}

    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    /// The picture, upright and not mirrored, when it has changed since the last call; otherwise a null one.
    QImage TakeFrame();

private:
    QSize _size;
    bool _playing = false;
    /// The file's time and size at the last frame.
    std::optional<std::pair<QDateTime, qint64>> _shownVersion;
};

} // namespace Taleon
