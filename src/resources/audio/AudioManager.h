#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "resources/audio/MusicTrack.h"

namespace Taleon {

class AssetManager;
class ResourceService;

/// Plays all sound of the game: the home music, a story's music, ambience and sounds, and the click of buttons.
/// It obeys the player's music and sound settings and is silent while the application is paused.
class AudioManager : public Component {
public:
    static constexpr auto MUSIC = "music";
    static constexpr auto AMBIENT = "ambient";

    static void Describe(Injections<AudioManager>& d);
    static bool IsAudioSourcePlaying(const Ref<AudioSource>& source) { return source->Clip() && source->IsPlaying(); }

    /// Loads the click and the home music.
    void Init();

    /// These two change sides: each fades the other side's music out.
    void PlayHomeMusic();
    void PlayStoryMusic();

    /// By catalogue id; an empty one means the default. After an unknown id, what was playing goes on.
    void PlayStoryMusic(const QString& clipName);
    void PlayStoryAmbient(const QString& clipName);
    void PlayStorySound(const QString& clipName);

    void ChangeMusicClip(const Ref<AudioClip>& clip) { ChangeClip(_storyMusic, clip); }
    void ChangeAmbientClip(const Ref<AudioClip>& clip) { ChangeClip(_storyAmbient, clip); }
    void ChangeSound(const Ref<AudioClip>& clip);

    /// Stops and forgets `MUSIC` or `AMBIENT`.
    void StopTrack(const QString& track);
    void ClearStoryMusic();

    /// The current side's music, without a fade.
    void StartMusic();
    void StopMusic();

    void ToggleMusic(bool enable);
    void ToggleSound(bool enable);
    bool MusicEnabled() const;
    bool SoundEnabled() const;

    void Tap();

    /// Home music, story music, ambience, click, story sound.
    std::vector<Ref<AudioSource>> Sources() const;

private:
    /// A story's track, and the clip last asked for, which is not yet on it during a cross-fade.
    struct StoryTrack : MusicTrack {
        Ref<AudioClip> Clip;

        void Clear();
    };

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    Task<> LoadAndChange(QString clipName, QString defaultResource,
                         void (AudioManager::*change)(const Ref<AudioClip>&));
    void ChangeClip(StoryTrack& track, const Ref<AudioClip>& clip);
    void UpdateHomeMusic();
    /// Also catches what a load starts during the pause.
    void HoldSources() const;

    Ref<ResourceService> _resourceService;
    Ref<AssetManager> _assetManager;
    MusicTrack _homeMusic;
    StoryTrack _storyMusic;
    StoryTrack _storyAmbient;
    Ref<AudioSource> _homeSoundSource;
    Ref<AudioSource> _storySoundSource;
    bool _isHome = false;
    bool _homeMusicWanted = false;
    bool _paused = false;
};

} // namespace Taleon
