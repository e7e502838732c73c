#pragma once

#include "editor/panels/ui/instructions/RowPanel.h"
#include "editor/script/model/IPanelHost.h"

#include <vector>

namespace Taleon {
class Dropdown;
class NumericInput;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;
class IScriptInstruction;
class TwitchInstruction;
class YoutubeInstruction;

/// What the video channel's and the stream's panels share: the owner among all the book's characters, the hero
/// included, the title, the views and whether the reader is subscribed. Texts and counters write at once; the owner
/// and the subscribed switch write once the characters are in. Made for the two instructions below.
template <class Instruction>
class StreamInstructionPanel : public RowPanel {
public:
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnCharacterSelected(int index, const QString& key);
    void OnTitleChanged(const QString& title);
    void OnViewsChanged(int views);
    void OnSubscribedToggle(bool subscribed);

    /// Whether the characters have been put into the owner list.
    bool Inited() const { return _inited; }

protected:
    using Base = StreamInstructionPanel;

    template <class Panel>
    static void DescribeStream(Describer<Panel>& d, const QString& templateName) {
        d.Template(templateName);
        d.Inject(&Base::_characterService);
        d.Bind("CharacterDropdown", &Base::_characterDropdown);
        d.Bind("TitleInput", &Base::_titleInput);
        d.Bind("ViewsInput", &Base::_viewsInput);
        d.Bind("SubscribedToggle", &Base::_subscribedToggle);
        d.OnToggle("SubscribedToggle", &Base::OnSubscribedToggle);
        d.Created(&Base::Init);
    }

    /// Fills the panel's own controls from the instruction and names them, to be enabled with the shared ones.
    virtual std::vector<Ref<Component>> FillOwnControls() = 0;
    /// Subscribes the own controls' handlers, once the form is filled.
    virtual void ListenOwnControls() = 0;
    void InvokeCallback() const;

    Ref<Instruction> _instruction;

private:
    void UpdateForm();
    Task<> UpdateCharacters(bool readOnly);

    Ref<EditorCharacterService> _characterService;
    Ref<Dropdown> _characterDropdown;
    Ref<TextInput> _titleInput;
    Ref<NumericInput> _viewsInput;
    Ref<Toggle> _subscribedToggle;
    bool _inited = false;
};

/// Edits a "*youtube" row: besides the shared fields, the channel, the likes, the dislikes and the subscribers.
class YoutubeInstructionPanel final : public StreamInstructionPanel<YoutubeInstruction> {
public:
    static void Describe(Describer<YoutubeInstructionPanel>& d);

    void OnChannelChanged(const QString& channel);
    void OnLikesChanged(int likes);
    void OnDislikesChanged(int dislikes);
    void OnSubscribersChanged(int subscribers);

private:
    std::vector<Ref<Component>> FillOwnControls() override;
    void ListenOwnControls() override;

    Ref<TextInput> _channelInput;
    Ref<NumericInput> _likesInput;
    Ref<NumericInput> _disLikesInput;
    Ref<NumericInput> _subscribersInput;
};

/// Edits a "*twitch" row: besides the shared fields, the viewers.
class TwitchInstructionPanel final : public StreamInstructionPanel<TwitchInstruction> {
public:
    static void Describe(Describer<TwitchInstructionPanel>& d);

    void OnViewersChanged(int viewers);

private:
    std::vector<Ref<Component>> FillOwnControls() override;
    void ListenOwnControls() override;

    Ref<NumericInput> _viewersInput;
};

} // namespace Taleon::Editor
