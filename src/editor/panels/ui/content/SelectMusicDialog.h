#pragma once

#include "editor/script/model/ContentPreview.h"
#include "ui/Controller.h"

namespace Taleon {
class AudioSource;
} // namespace Taleon

namespace Taleon::Editor {

class AudioTagPanel;
class TagsPanel;

/// The modal picker of a sound: one row per clip, to listen to and to choose; one clip plays at a time. It hands on
/// the clip's own name. Read-only, it only plays. Its close callback runs before its selection callback.
class SelectMusicDialog final : public Component {
public:
    static void Describe(Describer<SelectMusicDialog>& d);
    void Init(const QString& title, const ContentPreview& content, Action<QString> callback, Action<> onClose,
              bool readOnly);

    void OnCloseClick() { Close(); }
    void OnTagPanelChange();

    const std::vector<Ref<AudioTagPanel>>& Panels() const { return _panels; }
    const Ref<AudioSource>& Player() const { return _audioSource; }

private:
    void Start() override;
    Task<> CreateTagsPanel();
    Task<> CreateItems();
    void OnPlay(const Ref<AudioTagPanel>& row);
    void OnStop();
    void OnSelect(const QString& name);
    void Close();

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<SceneObject> _content;
    Ref<SceneObject> _tagsContainer;
    Ref<UILabel> _titleText;
    Ref<TagsPanel> _tagsPanel;
    QString _title;
    Action<QString> _callback;
    Ref<AudioSource> _audioSource;
    Action<> _onClose;
    bool _readOnly = false;
    std::optional<ContentPreview> _contentPreview;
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
