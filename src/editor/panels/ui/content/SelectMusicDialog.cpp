/*
 * Lists sounds as rows that can be played and chosen, with a single audio source shared by them
 * all. The dialog makes the filter bar first and then the rows; each row loads its own clip when
 * it starts and shows its buttons only once the clip is there. A row does not play anything
 * itself: it calls back into the dialog, which drives the source and resets the other rows.
 */
#include "editor/panels/ui/content/SelectMusicDialog.h"

#include "core/logging/EngineLog.h"
#include "editor/panels/ui/content/ContentOrder.h"
#include "editor/panels/ui/content/TagsPanel.h"
#include "editor/script/ui/AssetBackgroundPreview.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Scene.h"

namespace Taleon::Editor {

void SelectMusicDialog::Describe(Describer<SelectMusicDialog>& d) {
    using Self = SelectMusicDialog;
    d.Template("UI/ChapterEditor/pfSelectMusicDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Base<ContentPickerDialog>();
    d.Created(&Self::Init);
}

void SelectMusicDialog::Init(const QString& title, const ContentPreview& content, Action<QString> callback,
                             Action<> onClose, bool readOnly) {
    Open(title, content, std::move(onClose), readOnly);
    _callback = std::move(callback);
    // The source sits on the dialog's own object, and OnPlay swaps its clip, so starting one sound
    // replaces another.
    _audioSource = Owner()->AddComponent<AudioSource>();
    _audioSource->SetVolume(1);
}

void SelectMusicDialog::Start() {
    Scene::ReleaseUnusedAssets();
    CreateTagsAndItems().Forget();
}

Task<> SelectMusicDialog::CreateTagsAndItems() {
    co_await CreateTagsPanel();
    CreateItems().Forget();
}

// Nobody waits for this task, so a failure is logged here; rows already in _panels stay.
Task<> SelectMusicDialog::CreateItems() {
    try {
        for (const ContentViewModel& item : _contentPreview->Items()) {
            if (::Taleon::IsDestroyed(Owner())) {
                co_return;
            }
            const Ref<AudioTagPanel> row = co_await _uiService->CreateAsync<AudioTagPanel>(
                _content, item, _readOnly, Action<QString>(Bind(this, &SelectMusicDialog::OnSelect)),
                Action<Ref<AudioTagPanel>>(Bind(this, &SelectMusicDialog::OnPlay)),
                Action<>(Bind(this, &SelectMusicDialog::OnStop)));
            _panels.push_back(row);
        }
    } catch (const std::exception& error) {
        EngineLog::Error(QString("Exception in CreateItems: %1").arg(QString::fromUtf8(error.what())));
        co_return;
    }
    // The filter and order are applied once, after the last row has been made.
    OnTagPanelChange();
}

void SelectMusicDialog::OnTagPanelChange() {
    if (!_tagsPanel) {
        return;
    }
    ShowFiltered(_panels, *_tagsPanel, [](const AudioTagPanel& tile) { return &tile.Content(); });
}

// The other rows only get their buttons reset. Their Stop() makes no callback, which matters:
// going through OnStop would silence the clip that has just been started.
void SelectMusicDialog::OnPlay(const Ref<AudioTagPanel>& row) {
    _audioSource->SetClip(row->AudioClip());
    _audioSource->Play();
    for (const Ref<AudioTagPanel>& other : _panels) {
        if (other != row) {
            other->Stop();
        }
    }
}

void SelectMusicDialog::OnStop() {
    _audioSource->Stop();
}

// The name is passed on after the dialog has agreed to close, and not at all otherwise.
void SelectMusicDialog::OnSelect(const QString& name) {
    if (CloseForChoice() && _callback) {
        _callback(name);
    }
}

void AudioTagPanel::Describe(Describer<AudioTagPanel>& d) {
    using Self = AudioTagPanel;
    d.Template("UI/ChapterEditor/Preview/pfAudioPreview.prefab@main");
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("PlayButton", &Self::_playButtonObj);
    d.Bind("StopButton", &Self::_stopButtonObj);
    d.Bind("SelectButton", &Self::_selectButtonObj);
    d.OnClick("PlayButton", &Self::OnPlayButton);
    d.OnClick("StopButton", &Self::OnStopButton);
    d.OnClick("SelectButton", &Self::OnSelectButton);
    d.Created(&Self::Init);
}

// All three buttons stay hidden until OnLoaded finds a clip.
void AudioTagPanel::Init(const ContentViewModel& content, bool readOnly, Action<QString> onSelect,
                         Action<Ref<AudioTagPanel>> onPlay, Action<> onStop) {
    _content = content;
    _readOnly = readOnly;
    _onSelect = std::move(onSelect);
    _onPlay = std::move(onPlay);
    _onStop = std::move(onStop);
    _selectButtonObj->SetActive(false);
    _playButtonObj->SetActive(false);
    _stopButtonObj->SetActive(false);
}

void AudioTagPanel::Start() {
    if (!_content.ContentLoader) {
        return;
    }
    // The load may outlast the row, so the callback holds it weakly. If the row is gone, the
    // loaded preview has no taker and is destroyed here.
    const WeakRef<AudioTagPanel> weak(this);
    _content.ContentLoader()
        .Then([weak](Ref<SceneObject> preview) {
            if (const Ref<AudioTagPanel> row = weak.Lock()) {
                row->OnLoaded(preview);
            } else if (preview) {
                preview->Destroy();
            }
        })
        .Done();
}

// Without a clip the row stays in the list with its buttons hidden, so OnPlay is never reached by
// a click with a null clip.
void AudioTagPanel::OnLoaded(const Ref<SceneObject>& preview) {
    if (!preview) {
        return;
    }
    preview->SetParent(Owner());
    const Ref<AudioContent> audio = preview->GetComponent<AudioContent>();
    _audioClip = audio ? audio->AudioClip : nullptr;
    if (!_audioClip) {
        return;
    }
    _titleText->RenderText(_audioClip->Name());
    _playButtonObj->SetActive(true);
    _selectButtonObj->SetActive(!_readOnly);
}

// The row passes itself, so that the dialog can leave it out when it resets the others; its own
// buttons change afterwards.
void AudioTagPanel::OnPlayButton() {
    if (_onPlay) {
        _onPlay(Ref<AudioTagPanel>(this));
    }
    _playButtonObj->SetActive(false);
    _stopButtonObj->SetActive(true);
}

// Stops the shared source through the dialog first, then resets the buttons.
void AudioTagPanel::OnStopButton() {
    if (_onStop) {
        _onStop();
    }
    Stop();
}

void AudioTagPanel::Stop() {
    _playButtonObj->SetActive(true);
    _stopButtonObj->SetActive(false);
}

// Hands on the label's text, which OnLoaded set from the clip's name before it showed this button.
void AudioTagPanel::OnSelectButton() {
    if (_onSelect) {
        _onSelect(_titleText->Text());
    }
}

} // namespace Taleon::Editor
