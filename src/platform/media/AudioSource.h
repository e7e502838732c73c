#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Plays one clip at a time, and short ones over it. Its time runs on the frame clock, so it behaves the same on a
/// machine without a sound device. A disabled source is stopped.
class AudioSource final : public Component {
public:
    const Ref<AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(const Ref<AudioClip>& clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    void Play();
    void PlayOneShot(const Ref<AudioClip>& clip);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    float Time() const { return _time; }

private:
    class Voice;
    enum class State { STOPPED, PLAYING, PAUSED };

    void Update() override;
    void OnDisable() override;
    void ApplyVolume();

    Ref<AudioClip> _clip;
    std::shared_ptr<Voice> _voice;
    /// With the frame time at which each ends.
    std::vector<std::pair<std::shared_ptr<Voice>, double>> _oneShots;
    State _state = State::STOPPED;
    float _time = 0;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
};

} // namespace Taleon
