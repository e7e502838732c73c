/*
 * Connects the forms of the two stream rows to their instructions: a shared template handles the
 * common fields, and each derived panel adds its own controls through two hooks. Init fills the
 * form, then subscribes the handlers, while the book's characters load in a task of their own. An
 * edit is stored in _instruction, and the row is rewritten from the whole instruction. _inited
 * marks the end of loading and holds back the writes of the owner list and the subscribed switch
 * until then.
 */
#include "editor/panels/ui/instructions/StreamInstructionPanels.h"

#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/instructions/ListChoice.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/CommandInstructions.h"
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
    // The list's keys are plain script names, while the row may hold the owner in quotes, so the
    // quotes go before the lookup.
    if (const QString name = ScriptValues::BlankQuotes(owner); names.Contains(name)) {
        list.SetValue(name);
    }
}

} // namespace

template <class Instruction>
void StreamInstructionPanel<Instruction>::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                               IPanelHost::WriteLine callback) {
    _instruction = instruction.As<Instruction>();
    Construct(std::move(host), std::move(callback));
    // Must come before the subscriptions below: the stored texts and counters would otherwise be
    // reported as edits and written back while the form is still being filled.
    UpdateForm();
    _titleInput->OnTextValueChanged.Subscribe(this, &Base::OnTitleChanged);
    _viewsInput->OnValueChange.Subscribe(this, &Base::OnViewsChanged);
    ListenOwnControls();
    _characterDropdown->OnDropdownValueChanged.Subscribe(this, &Base::OnCharacterSelected);
}

template <class Instruction>
void StreamInstructionPanel<Instruction>::UpdateForm() {
    const bool readOnly = Readonly();
    _titleInput->SetText(CleanPanelText(_instruction->Title));
    _viewsInput->SetValue(_instruction->Views);
    // This switch gets its handler in DescribeStream, not in Init, so it may be listening already;
    // it is set without notice for that reason.
    _subscribedToggle->SetIsOnWithoutNotify(_instruction->Subscribed);
    // The derived panel fills its controls and returns them, so that one loop can enable or
    // disable them together with the shared ones. A control left out of that list would stay
    // editable in a read-only chapter. The owner list is missing here because FillOwners sets its
    // state.
    std::vector<Ref<Component>> controls = FillOwnControls();
    controls.insert(controls.end(), {_titleInput, _viewsInput, _subscribedToggle});
    for (const Ref<Component>& control : controls) {
        control->Owner()->SetInteractable(!readOnly);
    }
    // The task is started and not awaited, so Init can finish while the owner list is still empty.
    UpdateCharacters(readOnly).Forget();
}

template <class Instruction>
Task<> StreamInstructionPanel<Instruction>::UpdateCharacters(bool readOnly) {
    // Keeps the panel referenced across the wait, as the caller has let the task go.
    const Ref<StreamInstructionPanel> self(this);
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_host->BookId());
    // The reference keeps the panel object but not its place in the scene, which may be gone once
    // the characters arrive; the controls are not touched then.
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    FillOwners(*_characterDropdown, characters, _instruction->Actor, readOnly);
    // Set only after the list is filled, so a selection reported while the options go in cannot
    // write the row.
    _inited = true;
}

template <class Instruction>
void StreamInstructionPanel<Instruction>::OnCharacterSelected(int index, const QString& key) {
    if (!IsNewChoice(*_characterDropdown, ScriptValues::BlankQuotes(_instruction->Actor), index, key)) {
        return;
    }
    _instruction->Actor = key;
    if (_inited) {
        InvokeCallback();
    }
}

template <class Instruction>
void StreamInstructionPanel<Instruction>::OnTitleChanged(const QString& title) {
    _instruction->Title = CleanPanelText(title);
    InvokeCallback();
}

template <class Instruction>
void StreamInstructionPanel<Instruction>::OnViewsChanged(int views) {
    _instruction->Views = views;
    InvokeCallback();
}

template <class Instruction>
void StreamInstructionPanel<Instruction>::OnSubscribedToggle(bool subscribed) {
    // The value is stored even before the characters are in. Such an early switch reaches the row
    // with the next write, for example when the title is edited.
    _instruction->Subscribed = subscribed;
    if (_inited) {
        InvokeCallback();
    }
}

template <class Instruction>
void StreamInstructionPanel<Instruction>::InvokeCallback() const {
    Write(_instruction->ToString());
}

// The template's methods are defined in this source file, so other files can link only to the
// instantiations made here. A panel for another instruction needs its own line.
template class StreamInstructionPanel<YoutubeInstruction>;
template class StreamInstructionPanel<TwitchInstruction>;

void YoutubeInstructionPanel::Describe(Describer<YoutubeInstructionPanel>& d) {
    using Self = YoutubeInstructionPanel;
    DescribeStream(d, "UI/ChapterEditor/Settings/pfYoutube.prefab@main");
    d.Bind("ChannelInput", &Self::_channelInput);
    d.Bind("LikesInput", &Self::_likesInput);
    d.Bind("DislikesInput", &Self::_disLikesInput);
    d.Bind("SubscribersInput", &Self::_subscribersInput);
}

// Called by UpdateForm during Init, before ListenOwnControls, so these values are set with none of
// the handlers below subscribed.
std::vector<Ref<Component>> YoutubeInstructionPanel::FillOwnControls() {
    _channelInput->SetText(CleanPanelText(_instruction->Channel));
    _likesInput->SetValue(_instruction->Likes);
    _disLikesInput->SetValue(_instruction->Dislikes);
    _subscribersInput->SetValue(_instruction->Subscribers);
    return {_channelInput, _likesInput, _disLikesInput, _subscribersInput};
}

void YoutubeInstructionPanel::ListenOwnControls() {
    using Self = YoutubeInstructionPanel;
    _channelInput->OnTextValueChanged.Subscribe(this, &Self::OnChannelChanged);
    _likesInput->OnValueChange.Subscribe(this, &Self::OnLikesChanged);
    _disLikesInput->OnValueChange.Subscribe(this, &Self::OnDislikesChanged);
    _subscribersInput->OnValueChange.Subscribe(this, &Self::OnSubscribersChanged);
}

void YoutubeInstructionPanel::OnChannelChanged(const QString& channel) {
    // The text is cleaned on the way in as well as on the way out to the input, so the instruction
    // holds the same form of it that the panel shows.
    _instruction->Channel = CleanPanelText(channel);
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

void YoutubeInstructionPanel::OnSubscribersChanged(int subscribers) {
    _instruction->Subscribers = subscribers;
    InvokeCallback();
}

void TwitchInstructionPanel::Describe(Describer<TwitchInstructionPanel>& d) {
    DescribeStream(d, "UI/ChapterEditor/Settings/pfTwitch.prefab@main");
    d.Bind("ViewersInput", &TwitchInstructionPanel::_viewersInput);
}

std::vector<Ref<Component>> TwitchInstructionPanel::FillOwnControls() {
    _viewersInput->SetValue(_instruction->Viewers);
    // The viewers input is the one control this panel adds to the shared set; returning it puts it
    // under the read-only rule.
    return {_viewersInput};
}

void TwitchInstructionPanel::ListenOwnControls() {
    _viewersInput->OnValueChange.Subscribe(this, &TwitchInstructionPanel::OnViewersChanged);
}

void TwitchInstructionPanel::OnViewersChanged(int viewers) {
    _instruction->Viewers = viewers;
    InvokeCallback();
}

} // namespace Taleon::Editor
