/*
 * Runs three music tracks, for home, story and ambience, and two plain sources, for clicks and
 * story sounds. Requests load a clip first and then change the track, reading the player's
 * settings only when the clip has arrived. Update moves the fades forward each frame unless the
 * application is paused. Awake has to run before anything else, since it attaches the tracks and
 * creates the sources that the other methods use.
 */
#include "resources/audio/AudioManager.h"

#include "core/settings/SettingsData.h"
#include "platform/async/FrameClock.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

constexpr float VOLUME_FADE_DURATION = 3;
// Seconds for a cross-fade from one playing clip to the next; fading in from silence or out to it
// takes VOLUME_FADE_DURATION.
constexpr float VOLUME_CHANGE_DURATION = 1;
constexpr auto SOUNDS = "Sounds/click@embeded";
constexpr auto HOME_MUSIC = "Default/mHomeMusic@embeded";
constexpr auto DEFAULT_MUSIC = "Default/mDefaultMusic@embeded";
constexpr auto DEFAULT_AMBIENT = "Default/aDefaultAmbient@embeded";
// A story sound with an empty id therefore plays the button click.
constexpr auto DEFAULT_SOUND = SOUNDS;

} // namespace

// Forgetting the wanted clip as well keeps StartMusic from bringing the track back.
void AudioManager::StoryTrack::Clear() {
    Clip = nullptr;
    SetClip(nullptr);
}

void AudioManager::Describe(Injections<AudioManager>& d) {
    d.Inject(&AudioManager::_resourceService, &AudioManager::_assetManager);
}

void AudioManager::Awake() {
    _homeMusic.Attach(Owner());
    _storyMusic.Attach(Owner());
    _storyAmbient.Attach(Owner());
    _homeSoundSource = Owner()->AddComponent<AudioSource>();
    _storySoundSource = Owner()->AddComponent<AudioSource>();
}

void AudioManager::Init() {
    _isHome = true;
    // Once the home music is on its source, a repeated call loads nothing again.
    if (_homeMusic.Source()->Clip()) {
        return;
    }
    _resourceService->LoadAudioClip(
        SOUNDS, [this](const Ref<AudioClip>& clip) { _homeSoundSource->SetClip(clip); }, this);
    // Loading alone does not start the music. It fades in when the clip has arrived and
    // PlayHomeMusic has been called, in either order, as both ends call UpdateHomeMusic.
    const auto onHomeMusic = [this](const Ref<AudioClip>& clip) {
        _homeMusic.SetClip(clip);
        UpdateHomeMusic();
    };
    _resourceService->LoadAudioClip(HOME_MUSIC, onHomeMusic, this);
}

void AudioManager::PlayHomeMusic() {
    _isHome = _homeMusicWanted = true;
    _storyMusic.FadeOut(VOLUME_FADE_DURATION);
    _storyAmbient.FadeOut(VOLUME_FADE_DURATION);
    UpdateHomeMusic();
}

// Only leaves the home side; a story track starts when its clip is requested by name.
void AudioManager::PlayStoryMusic() {
    _isHome = _homeMusicWanted = false;
    _homeMusic.FadeOut(VOLUME_FADE_DURATION);
}

void AudioManager::PlayStoryMusic(const QString& clipName) {
    LoadAndChange(clipName, DEFAULT_MUSIC, &AudioManager::ChangeMusicClip).Forget();
}

void AudioManager::PlayStoryAmbient(const QString& clipName) {
    LoadAndChange(clipName, DEFAULT_AMBIENT, &AudioManager::ChangeAmbientClip).Forget();
}

void AudioManager::PlayStorySound(const QString& clipName) {
    LoadAndChange(clipName, DEFAULT_SOUND, &AudioManager::ChangeSound).Forget();
}

void AudioManager::ChangeSound(const Ref<AudioClip>& clip) {
    // Checked after loading, so a sound switched off in the meantime stays silent.
    if (!clip || !SoundEnabled()) {
        return;
    }
    _storySoundSource->SetClip(clip);
    _storySoundSource->Play();
}

void AudioManager::StopTrack(const QString& track) {
    if (track == MUSIC) {
        _storyMusic.Clear();
    }
    if (track == AMBIENT) {
        _storyAmbient.Clear();
    }
}

void AudioManager::ClearStoryMusic() {
    _storyMusic.Clear();
    _storyAmbient.Clear();
    _storySoundSource->SetClip(nullptr);
}

void AudioManager::StartMusic() {
    if (!MusicEnabled()) {
        return;
    }
    if (_isHome) {
        _homeMusic.Play();
        return;
    }
    for (StoryTrack* track : {&_storyMusic, &_storyAmbient}) {
        if (track->Clip) {
            // Music stopped during a cross-fade may not have the wanted clip on its track yet, so
            // it is set again before playing.
            track->SetClip(track->Clip);
            track->Play();
        }
    }
}

void AudioManager::StopMusic() {
    // Both sides: the other one may still be fading out.
    _homeMusic.Stop();
    // The wanted clips are kept, so StartMusic can play them again.
    _storyMusic.Stop();
    _storyAmbient.Stop();
}

void AudioManager::ToggleMusic(bool enable) {
    // Stored first, because StartMusic reads the setting and would return at once on the old
    // value.
    SettingsData::SetToggleMusic(enable);
    if (enable) {
        StartMusic();
    } else {
        StopMusic();
    }
}

void AudioManager::ToggleSound(bool enable) {
    SettingsData::SetToggleSound(enable);
    if (!enable) {
        _storySoundSource->Stop();
    }
}

bool AudioManager::MusicEnabled() const {
    return SettingsData::ToggleMusic();
}

bool AudioManager::SoundEnabled() const {
    return SettingsData::ToggleSound();
}

void AudioManager::Tap() {
    if (SoundEnabled()) {
        _homeSoundSource->Play();
    }
}

void AudioManager::Update() {
    if (_paused) {
        // Repeated every frame of the pause. Returning before Advance also freezes running fades,
        // which go on from the same point afterwards.
        HoldSources();
        return;
    }
    const float seconds = FrameClock::DeltaTime();
    _homeMusic.Advance(seconds);
    _storyMusic.Advance(seconds);
    _storyAmbient.Advance(seconds);
}

void AudioManager::OnApplicationPause(bool paused) {
    _paused = paused;
    if (paused) {
        HoldSources();
    } else {
        for (const Ref<AudioSource>& source : Sources()) {
            source->UnPause();
        }
    }
}

void AudioManager::HoldSources() const {
    for (const Ref<AudioSource>& source : Sources()) {
        source->Pause();
    }
}

std::vector<Ref<AudioSource>> AudioManager::Sources() const {
    return {_homeMusic.Source(), _storyMusic.Source(), _storyAmbient.Source(), _homeSoundSource, _storySoundSource};
}

Task<> AudioManager::LoadAndChange(QString clipName, QString defaultResource,
                                   void (AudioManager::*change)(const Ref<AudioClip>&)) {
    // An empty id loads the default by resource name, while any other goes through the catalogue.
    // If the load throws, the change below is not reached and the current clip stays.
    const Ref<AudioClip> clip =
        co_await (clipName.isEmpty() ? _resourceService->LoadResourceAsync<AudioClip>(defaultResource)
                                     : _assetManager->GetAudioClip(clipName));
    // The manager may have been destroyed during the wait.
    if (!IsDestroyed()) {
        (this->*change)(clip);
    }
}

void AudioManager::ChangeClip(StoryTrack& track, const Ref<AudioClip>& clip) {
    if (!clip) {
        return;
    }
    // Recorded even while music is off, so that switching it on later plays this clip.
    track.Clip = clip;
    if (MusicEnabled() && IsAudioSourcePlaying(track.Source())) {
        track.CrossFade(clip, VOLUME_CHANGE_DURATION);
        return;
    }
    track.SetClip(clip);
    if (MusicEnabled()) {
        track.FadeIn(VOLUME_FADE_DURATION);
    }
}

void AudioManager::UpdateHomeMusic() {
    if (_homeMusicWanted && MusicEnabled()) {
        _homeMusic.FadeIn(VOLUME_FADE_DURATION);
    }
}

} // namespace Taleon
