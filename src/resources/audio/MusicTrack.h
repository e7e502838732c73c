#pragma once

#include "platform/media/AudioSource.h"

namespace Taleon {

/// A looping audio source and the one fade that may be running on it. Whatever is asked for next replaces that fade,
/// starting from the volume that it has reached; a track at rest is always at full volume.
class MusicTrack {
public:
    void Attach(const Ref<SceneObject>& object);
    const Ref<AudioSource>& Source() const { return _source; }

    /// At once.
    void Play();
    void Stop();
    void SetClip(const Ref<AudioClip>& clip);

    /// Starts the clip, or brings back one that is fading out.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    /// Fades out, then fades `clip` in, taking `seconds` for each.
    void CrossFade(const Ref<AudioClip>& clip, float seconds);

    void Advance(float seconds);

private:
    struct Fade {
        float From = 0;
        float To = 0;
        float Duration = 0;
        Ref<AudioClip> NextClip;
        float Elapsed = 0;
    };

    Ref<AudioSource> _source;
    std::optional<Fade> _fade;
};

} // namespace Taleon
