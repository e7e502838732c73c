/*
 * Keeps the current fade as state in `_fade`: the fade methods record one there, and `Advance`,
 * called with the time passed, moves the volume along it and at its end stops the source or goes
 * on to the next clip. `Attach` has to come first, since the other methods use `_source`
 * unchecked.
 */
#include "resources/audio/MusicTrack.h"

#include "platform/scene/SceneObject.h"

namespace Taleon {

void MusicTrack::Attach(const Ref<SceneObject>& object) {
    _source = object->AddComponent<AudioSource>();
    _source->SetLoop(true);
}

void MusicTrack::Play() {
    Stop();
    _source->Play();
}

void MusicTrack::Stop() {
    _fade.reset();
    _source->Stop();
    _source->SetVolume(1);
}

void MusicTrack::SetClip(const Ref<AudioClip>& clip) {
    Stop();
    _source->SetClip(clip);
}

void MusicTrack::FadeIn(float seconds) {
    if (!_source->Clip()) {
        return;
    }
    if (!_source->IsPlaying()) {
        _source->SetVolume(0);
        _source->Play();
    }
    _fade = Fade{_source->Volume(), 1, seconds};
}

void MusicTrack::FadeOut(float seconds) {
    CrossFade(nullptr, seconds);
}

void MusicTrack::CrossFade(const Ref<AudioClip>& clip, float seconds) {
    _fade = Fade{_source->Volume(), 0, seconds, clip};
}

void MusicTrack::Advance(float seconds) {
    if (!_fade) {
        return;
    }
    _fade->Elapsed += seconds;
    _source->SetVolume(std::lerp(_fade->From, _fade->To, std::min(_fade->Elapsed / _fade->Duration, 1.0F)));
    if (_fade->Elapsed < _fade->Duration) {
        return;
    }

    // Taken out before the calls below, because `Stop` clears `_fade` and `FadeIn` sets a new one.
    const Fade ended = *std::exchange(_fade, std::nullopt);
    if (ended.To == 0) {
        Stop();
    }
    if (ended.NextClip) {
        SetClip(ended.NextClip);
        FadeIn(ended.Duration);
    }
}

} // namespace Taleon
