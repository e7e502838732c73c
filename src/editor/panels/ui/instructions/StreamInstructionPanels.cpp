#include "editor/panels/ui/instructions/StreamInstructionPanels.h"

#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/EditorScriptManager.h"
#include "engine/characters/model/Character.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

/// Every character of the book, the hero included, by script name. An owner the list lacks leaves it on its first
/// entry and stays in the row until the author picks one.
void FillOwners(Dropdown& list, const std::vector<Ref<Character>>& characters, const QString& owner, bool readOnly) {
    Dropdown::Options names;
    for (const Ref<Character>& character : characters) {
        names.Set(character->Name, character->BookName);
    }
    list.AddOptions(names);
    list.SetInteractable(!readOnly);
    if (const QString name = ScriptValues::BlankQuotes(owner); names.Contains(name)) {
        list.SetValue(name);
    }
}

void Enable(const Ref<Component>& control, bool enabled) {
    control->Owner()->SetInteractable(enabled);
}

} // namespace

void YoutubeInstructionPanel::Describe(Describer<YoutubeInstructionPanel>& d) {
    using Self = YoutubeInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfYoutube.prefab@main");
    d.Inject(&Self::_characterService);
    d.Bind("CharacterDropdown", &Self::_characterDropdown);
    d.Bind("ChannelInput", &Self::_channelInput);
    d.Bind("TitleInput", &Self::_titleInput);
    d.Bind("LikesInput", &Self::_likesInput);
    d.Bind("DislikesInput", &Self::_disLikesInput);
    d.Bind("ViewsInput", &Self::_viewsInput);
    d.Bind("SubscribedToggle", &Self::_subscribedToggle);
    d.Bind("SubscribersInput", &Self::_subscribersInput);
    d.OnToggle("SubscribedToggle", &Self::OnSubscribedToggle);
    d.Created(&Self::Init);
}

void YoutubeInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
                                   EditorRightPanel::WriteLine callback) {
    using Self = YoutubeInstructionPanel;
    _instruction = instruction.As<YoutubeInstruction>();
    _screen = std::move(screen);
    _callback = std::move(callback);
    UpdateForm();
    _channelInput->OnTextValueChanged.Subscribe(this, &Self::OnChannelChanged);
    _titleInput->OnTextValueChanged.Subscribe(this, &Self::OnTitleChanged);
    _likesInput->OnValueChange.Subscribe(this, &Self::OnLikesChanged);
    _disLikesInput->OnValueChange.Subscribe(this, &Self::OnDislikesChanged);
    _viewsInput->OnValueChange.Subscribe(this, &Self::OnViewsChanged);
    _subscribersInput->OnValueChange.Subscribe(this, &Self::OnSubscribersChanged);
    _characterDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnCharacterSelected);
}

void YoutubeInstructionPanel::UpdateForm() {
    const bool readOnly = _screen->ScriptManager()->Readonly();
    _channelInput->SetText(CleanPanelText(_instruction->Channel));
    _titleInput->SetText(CleanPanelText(_instruction->Title));
    _likesInput->SetValue(_instruction->Likes);
    _disLikesInput->SetValue(_instruction->Dislikes);
    _viewsInput->SetValue(_instruction->Views);
    _subscribedToggle->SetIsOnWithoutNotify(_instruction->Subscribed);
    _subscribersInput->SetValue(_instruction->Subscribers);
    for (const Ref<Component>& control :
         std::initializer_list<Ref<Component>>{_channelInput, _titleInput, _likesInput, _disLikesInput, _viewsInput,
                                               _subscribedToggle, _subscribersInput}) {
        Enable(control, !readOnly);
    }
    UpdateCharacters(readOnly).Forget();
}

Task<> YoutubeInstructionPanel::UpdateCharacters(bool readOnly) {
    const Ref<YoutubeInstructionPanel> self(this);
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_screen->BookId());
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    FillOwners(*_characterDropdown, characters, _instruction->Actor, readOnly);
    _inited = true;
}

void YoutubeInstructionPanel::OnCharacterSelected(int /*index*/, const QString& key) {
    _instruction->Actor = key;
    if (_inited) {
        InvokeCallback();
    }
}

void YoutubeInstructionPanel::OnChannelChanged(const QString& channel) {
    _instruction->Channel = CleanPanelText(channel);
    InvokeCallback();
}

void YoutubeInstructionPanel::OnTitleChanged(const QString& title) {
    _instruction->Title = CleanPanelText(title);
    InvokeCallback();
}

void YoutubeInstructionPanel::OnLikesChanged(int likes) {
    _instruction->Likes = likes;
    InvokeCallback();
}

void YoutubeInstructionPanel::OnDislikesChanged(int dislikes) {
    _instruction->Dislikes = dislikes;
    InvokeCallback();
}

void YoutubeInstructionPanel::OnViewsChanged(int views) {
    _instruction->Views = views;
    InvokeCallback();
}

void YoutubeInstructionPanel::OnSubscribersChanged(int subscribers) {
    _instruction->Subscribers = subscribers;
    InvokeCallback();
}

void YoutubeInstructionPanel::OnSubscribedToggle(bool subscribed) {
    _instruction->Subscribed = subscribed;
    if (_inited) {
        InvokeCallback();
    }
}

void YoutubeInstructionPanel::InvokeCallback() const {
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

void TwitchInstructionPanel::Describe(Describer<TwitchInstructionPanel>& d) {
    using Self = TwitchInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfTwitch.prefab@main");
    d.Inject(&Self::_characterService);
    d.Bind("CharacterDropdown", &Self::_characterDropdown);
    d.Bind("TitleInput", &Self::_titleInput);
    d.Bind("ViewsInput", &Self::_viewsInput);
    d.Bind("ViewersInput", &Self::_viewersInput);
    d.Bind("SubscribedToggle", &Self::_subscribedToggle);
    d.OnToggle("SubscribedToggle", &Self::OnSubscribedToggle);
    d.Created(&Self::Init);
}

void TwitchInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
                                  EditorRightPanel::WriteLine callback) {
    using Self = TwitchInstructionPanel;
    _instruction = instruction.As<TwitchInstruction>();
    _screen = std::move(screen);
    _callback = std::move(callback);
    UpdateForm();
    _titleInput->OnTextValueChanged.Subscribe(this, &Self::OnTitleChanged);
    _viewsInput->OnValueChange.Subscribe(this, &Self::OnViewsChanged);
    _viewersInput->OnValueChange.Subscribe(this, &Self::OnViewersChanged);
    _characterDropdown->OnDropdownValueChanged.Subscribe(this, &Self::OnCharacterSelected);
}

void TwitchInstructionPanel::UpdateForm() {
    const bool readOnly = _screen->ScriptManager()->Readonly();
    _titleInput->SetText(CleanPanelText(_instruction->Title));
    _viewsInput->SetValue(_instruction->Views);
    _viewersInput->SetValue(_instruction->Viewers);
    _subscribedToggle->SetIsOnWithoutNotify(_instruction->Subscribed);
    for (const Ref<Component>& control :
         std::initializer_list<Ref<Component>>{_titleInput, _viewsInput, _viewersInput, _subscribedToggle}) {
        Enable(control, !readOnly);
    }
    UpdateCharacters(readOnly).Forget();
}

Task<> TwitchInstructionPanel::UpdateCharacters(bool readOnly) {
    const Ref<TwitchInstructionPanel> self(this);
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_screen->BookId());
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    FillOwners(*_characterDropdown, characters, _instruction->Actor, readOnly);
    _inited = true;
}

void TwitchInstructionPanel::OnCharacterSelected(int /*index*/, const QString& key) {
    _instruction->Actor = key;
    if (_inited) {
        InvokeCallback();
    }
}

void TwitchInstructionPanel::OnTitleChanged(const QString& title) {
    _instruction->Title = CleanPanelText(title);
    InvokeCallback();
}

void TwitchInstructionPanel::OnViewsChanged(int views) {
    _instruction->Views = views;
    InvokeCallback();
}

void TwitchInstructionPanel::OnViewersChanged(int viewers) {
    _instruction->Viewers = viewers;
    InvokeCallback();
}

void TwitchInstructionPanel::OnSubscribedToggle(bool subscribed) {
    _instruction->Subscribed = subscribed;
    if (_inited) {
        InvokeCallback();
    }
}

void TwitchInstructionPanel::InvokeCallback() const {
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

} // namespace Taleon::Editor
