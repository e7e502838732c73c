#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

class Image;

/// Decodes a video from a URL, without sound. A video that cannot be opened raises OnError and is never prepared.
class VideoPlayer final : public Component {
public:
    const QString& Url() const { return _url; }
    /// Stops, and forgets that it was prepared.
    void SetUrl(const QString& url);
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping);
    /// The image that shows the frames.
    void SetTarget(const Ref<Image>& target);

    void Prepare();
    bool IsPrepared() const { return _prepared; }
    /// Prepares first where needed.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    double Time() const;
    void SetTime(double seconds);
    double Length() const;
    /// The latest frame; null before the first.
    const QImage& Frame() const { return _frame; }

    Event<> OnPrepareCompleted;
    Event<> OnFrameReady;
    Event<> OnLoopPointReached;
    Event<QString> OnError;

private:
    class Decoder;

    void OnDisable() override;
    void OnDestroy() override;
    void ShowFrame(const QImage& frame);

    QString _url;
    std::shared_ptr<Decoder> _decoder;
    Ref<Image> _target;
    QImage _frame;
    bool _looping = false;
    bool _prepared = false;
    bool _playing = false;
};

} // namespace Taleon
