#pragma once

#include "editor/panels/ui/content/ContentPickerDialog.h"

namespace Taleon {
class AudioSource;
} // namespace Taleon

namespace Taleon::Editor {

class AudioTagPanel;

/// The modal picker of a sound: one row per clip, to listen to and to choose; one clip plays at a time. It hands on
/// the clip's own name. Read-only, it only plays.
class SelectMusicDialog final : public ContentPickerDialog {
public:
    static void Describe(Describer<SelectMusicDialog>& d);
    void Init(const QString& title, const ContentPreview& content, Action<QString> callback, Action<> onClose,
              bool readOnly);

    void OnTagPanelChange() override;

    const std::vector<Ref<AudioTagPanel>>& Panels() const { return _panels; }
    const Ref<AudioSource>& Player() const { return _audioSource; }

private:
    void Start() override;
    Task<> CreateTagsAndItems();
    Task<> CreateItems();
    void OnPlay(const Ref<AudioTagPanel>& row);
    void OnStop();
    void OnSelect(const QString& name);

    Action<QString> _callback;
    Ref<AudioSource> _audioSource;
    std::vector<Ref<AudioTagPanel>> _panels;
};

/// One clip of the music picker: its name and the play, stop and select buttons, shown once the clip is loaded.
class AudioTagPanel final : public Component {
public:
    static void Describe(Describer<AudioTagPanel>& d);
    void Init(const ContentViewModel& content, bool readOnly, Action<QString> onSelect,
              Action<Ref<AudioTagPanel>> onPlay, Action<> onStop);

    void OnPlayButton();
    void OnStopButton();
    void OnSelectButton();
    /// Shows the play button again, without a callback.
    void Stop();

    const ContentViewModel& Content() const { return _content; }
    const Ref<Taleon::AudioClip>& AudioClip() const { return _audioClip; }

private:
    void Start() override;
    void OnLoaded(const Ref<SceneObject>& preview);

    Ref<UILabel> _titleText;
    Ref<SceneObject> _playButtonObj;
    Ref<SceneObject> _stopButtonObj;
    Ref<SceneObject> _selectButtonObj;
    Action<QString> _onSelect;
    Action<Ref<AudioTagPanel>> _onPlay;
    Action<> _onStop;
    bool _readOnly = false;
    ContentViewModel _content;
    Ref<Taleon::AudioClip> _audioClip;
};

} // namespace Taleon::Editor
