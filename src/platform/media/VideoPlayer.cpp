/*
 * Drives a QMediaPlayer through a Decoder that lasts from Prepare to Stop, and turns its signals
 * into the component's events. The signals come queued and reach the component through Tell, which
 * drops them once the component is gone or the decoder retired. The playing flag holds what the
 * caller wants and the prepared flag whether the media has loaded, so a Play that comes too early
 * is carried out by OnStatus. Stop clears both flags and the decoder together.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/async/Background.h"
#include "platform/base/Failures.h"
#include "platform/scene/Graphics.h"
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Taleon {

REGISTER_COMPONENT(VideoPlayer);

class VideoPlayer::Decoder : public QObject {
public:
    explicit Decoder(VideoPlayer& owner) : _owner(&owner) {
        Player.setVideoSink(&_sink);
        connect(
            &Player, &QMediaPlayer::mediaStatusChanged, this,
            [this](auto status) { Tell([&](VideoPlayer& video) { OnStatus(video, status); }); }, Qt::QueuedConnection);
        connect(
            &Player, &QMediaPlayer::errorOccurred, this,
            [this](auto, const QString& message) {
                // After an error no frame is awaited any more.
                _awaited.reset();
                Tell([&](VideoPlayer& video) { video.OnError(message); });
            },
            Qt::QueuedConnection);
        connect(
            &_sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) {
                if (frame.isValid()) {
                    _awaited.reset();
                    Tell([&](VideoPlayer& video) { video.ShowFrame(frame.toImage()); });
                }
            },
            Qt::QueuedConnection);
        Await();
        Player.setSource(QUrl::fromUserInput(owner._url));
    }

    /// Marks that something is due from the decoding threads.
    void Await() { _awaited.emplace(); }

    /// Later: this may be running inside one of its own signals.
    static void Retire(Decoder* decoder) {
        // Clearing the owner first silences signals that are already queued, and the activity ends
        // now rather than at the later deletion.
        decoder->_owner = nullptr;
        decoder->_awaited.reset();
        decoder->deleteLater();
    }

private:
    void Tell(const Action<VideoPlayer&>& news) const {
        // The strong reference keeps the component alive while its handlers run.
        if (const Ref<VideoPlayer> video = _owner.Lock()) {
            Failures::Guard([&] { news(*video); });
        }
    }

    void OnStatus(VideoPlayer& video, QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            // Settled before the event, so a handler sees the right IsPlaying and may itself call
            // Play or Stop.
            video._playing = video._playing && video._looping;
            if (video._playing) {
                Player.setPosition(0);
                Player.play();
            }
            video.OnLoopPointReached();
        } else if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) &&
                   !std::exchange(video._prepared, true)) {
            // Both statuses can come for one video, and the exchange lets only the first through.
            // Without a wish to play, nothing more is due and the wait ends.
            if (video._playing) {
                Player.play();
            } else {
                _awaited.reset();
            }
            video.OnPrepareCompleted();
        }
    }

    WeakRef<VideoPlayer> _owner;
    std::optional<Background::Activity> _awaited;
    QVideoSink _sink;

public:
    // Declared after the sink, so that it is destroyed before the sink it draws to.
    QMediaPlayer Player;
};

void VideoPlayer::SetUrl(const QString& url) {
    Stop();
    _url = url;
}

void VideoPlayer::SetLooping(bool looping) {
    _looping = looping;
}

void VideoPlayer::SetTarget(const Ref<Image>& target) {
    _target = target;
}

void VideoPlayer::Prepare() {
    if (!_decoder) {
        // The deleter is Retire, so dropping the pointer never deletes a decoder in the middle of
        // its own signal.
        _decoder.reset(new Decoder(*this), &Decoder::Retire);
    }
}

void VideoPlayer::Play() {
    Prepare();
    // Before the video is prepared this only records the wish; a second Play does nothing.
    if (!std::exchange(_playing, true) && _prepared) {
        _decoder->Await();
        _decoder->Player.play();
    }
}

void VideoPlayer::Pause() {
    if (std::exchange(_playing, false) && _prepared) {
        _decoder->Player.pause();
    }
}

void VideoPlayer::Stop() {
    _decoder.reset();
    _playing = _prepared = false;
}

double VideoPlayer::Time() const {
    // The player counts in milliseconds: 2500 is 2.5 s.
    return _prepared ? double(_decoder->Player.position()) / 1000 : 0;
}

void VideoPlayer::SetTime(double seconds) {
    if (_prepared) {
        _decoder->Player.setPosition(qint64(seconds * 1000));
    }
}

double VideoPlayer::Length() const {
    return _prepared ? double(_decoder->Player.duration()) / 1000 : 0;
}

void VideoPlayer::OnDisable() {
    // Pausing keeps the decoder and its position, so Play can go on from there.
    Pause();
}

void VideoPlayer::OnDestroy() {
    Stop();
    _target = nullptr;
}

void VideoPlayer::ShowFrame(const QImage& frame) {
    // Stored before the event, so that handlers find the new picture in Frame.
    _frame = frame;
    if (_target) {
        _target->SetSprite(Sprite::FromImage(frame));
    }
    OnFrameReady();
}

} // namespace Taleon
