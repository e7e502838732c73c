/*
 * Keeps a playing state and a time that follow the frame clock, with a Voice beside them for the
 * sound itself. The controls change the state whether or not there is a voice, and Update alone
 * finds that a clip has run out; the media player's own position is not consulted. New voices
 * start silent and get their volume from ApplyVolume.
 */
#include "platform/media/AudioSource.h"

#include "platform/async/FrameClock.h"
#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace Taleon {

REGISTER_COMPONENT(AudioSource);

/// One clip on the sound device.
class AudioSource::Voice {
public:
    /// Null without a device, and off screen, where nobody listens.
    static std::shared_ptr<Voice> Start(const AudioClip& clip, bool loop) {
        // Asked once, at the first start, and kept for the rest of the run.
        static const bool AUDIBLE =
            QGuiApplication::platformName() != "offscreen" && !QMediaDevices::defaultAudioOutput().isNull();
        return AUDIBLE ? std::make_shared<Voice>(clip, loop) : nullptr;
    }

    Voice(const AudioClip& clip, bool loop) {
        _bytes.setData(clip.Bytes());
        _bytes.open(QIODevice::ReadOnly);
        // Silent until ApplyVolume runs, so that a muted source is not heard for a moment.
        Output.setVolume(0);
        Player.setAudioOutput(&Output);
        Player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        Player.setSourceDevice(&_bytes);
        Player.play();
    }

private:
    // Declared before the player, as is the output, so that the player is destroyed first, while
    // both still exist.
    QBuffer _bytes;

public:
    QAudioOutput Output;
    QMediaPlayer Player;
};

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    // Update reads the clip's length while playing, so the state must leave PLAYING before the
    // clip may become null.
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice) {
        _voice->Player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    }
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    if (_clip) {
        _state = State::PLAYING;
        // Playing again starts from the beginning, also out of a pause.
        _time = 0;
        _voice = Voice::Start(*_clip, _loop);
        ApplyVolume();
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip) {
    // The entry is made even without a voice, so IsPlaying holds for the clip's length: started at
    // 10 s, a clip of 2 s ends at 12 s. The clip must not be null.
    _oneShots.emplace_back(Voice::Start(*clip, false), FrameClock::Time() + clip->Length());
    ApplyVolume();
}

void AudioSource::Pause() {
    if (_state == State::PLAYING) {
        _state = State::PAUSED;
        if (_voice) {
            _voice->Player.pause();
        }
    }
}

void AudioSource::UnPause() {
    if (_state == State::PAUSED) {
        _state = State::PLAYING;
        if (_voice) {
            _voice->Player.play();
        }
    }
}

void AudioSource::Stop() {
    _state = State::STOPPED;
    _time = 0;
    _voice.reset();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return _state == State::PLAYING || !_oneShots.empty();
}

void AudioSource::Update() {
    // Short clips run out by the clock even while the main clip is paused.
    std::erase_if(_oneShots, [](const auto& shot) { return FrameClock::Time() >= shot.second; });
    if (_state != State::PLAYING) {
        return;
    }
    _time += FrameClock::DeltaTime();
    if (_time >= _clip->Length()) {
        _time = 0;
        _state = _loop ? State::PLAYING : State::STOPPED;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::ApplyVolume() {
    const float volume = _muted ? 0 : _volume;
    if (_voice) {
        _voice->Output.setVolume(volume);
    }
    for (const auto& [voice, end] : _oneShots) {
        if (voice) {
            voice->Output.setVolume(volume);
        }
    }
}

} // namespace Taleon
