#pragma once

#include "editor/chapter/ui/EditorRightPanel.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class NumericInput;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorScreen;
class EditorCharacterService;
class IScriptInstruction;
class TwitchInstruction;
class YoutubeInstruction;

/// Edits a "*youtube" row: the video channel's owner among all the book's characters, the hero included, its
/// channel and title, the counters and whether the reader is subscribed. Texts and counters write at once; the owner
/// and the subscribed switch write once the characters are in.
class YoutubeInstructionPanel final : public Component {
public:
    static void Describe(Describer<YoutubeInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
              EditorRightPanel::WriteLine callback);

    void OnCharacterSelected(int index, const QString& key);
    void OnChannelChanged(const QString& channel);
    void OnTitleChanged(const QString& title);
    void OnLikesChanged(int likes);
    void OnDislikesChanged(int dislikes);
    void OnViewsChanged(int views);
    void OnSubscribersChanged(int subscribers);
    void OnSubscribedToggle(bool subscribed);

    /// Whether the characters have been put into the owner list.
    bool Inited() const { return _inited; }

private:
    void OnDestroy() override { _screen = nullptr; }
    void UpdateForm();
    Task<> UpdateCharacters(bool readOnly);
    void InvokeCallback() const;

    Ref<EditorCharacterService> _characterService;
    Ref<Dropdown> _characterDropdown;
    Ref<TextInput> _channelInput;
    Ref<TextInput> _titleInput;
    Ref<NumericInput> _likesInput;
    Ref<NumericInput> _disLikesInput;
    Ref<NumericInput> _viewsInput;
    Ref<Toggle> _subscribedToggle;
    Ref<NumericInput> _subscribersInput;
    Ref<ChapterEditorScreen> _screen;
    Ref<YoutubeInstruction> _instruction;
    EditorRightPanel::WriteLine _callback;
    bool _inited = false;
};

/// Edits a "*twitch" row: the stream's owner, its title, views and viewers, and whether the reader is subscribed;
/// the same rules as the video channel's panel.
class TwitchInstructionPanel final : public Component {
public:
    static void Describe(Describer<TwitchInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
              EditorRightPanel::WriteLine callback);

    void OnCharacterSelected(int index, const QString& key);
    void OnTitleChanged(const QString& title);
    void OnViewsChanged(int views);
    void OnViewersChanged(int viewers);
    void OnSubscribedToggle(bool subscribed);

    bool Inited() const { return _inited; }

private:
    void OnDestroy() override { _screen = nullptr; }
    void UpdateForm();
    Task<> UpdateCharacters(bool readOnly);
    void InvokeCallback() const;

    Ref<EditorCharacterService> _characterService;
    Ref<Dropdown> _characterDropdown;
    Ref<TextInput> _titleInput;
    Ref<NumericInput> _viewsInput;
    Ref<NumericInput> _viewersInput;
    Ref<Toggle> _subscribedToggle;
    Ref<ChapterEditorScreen> _screen;
    Ref<TwitchInstruction> _instruction;
    EditorRightPanel::WriteLine _callback;
    bool _inited = false;
};

} // namespace Taleon::Editor
