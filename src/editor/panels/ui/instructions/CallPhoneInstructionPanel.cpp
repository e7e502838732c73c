/*
 * Edits a phone call row whose actor lists depend on characters fetched asynchronously. Init fills
 * the toggle and background and starts the fetch; UpdateCharacters then fills both lists, settles
 * the actors in the instruction and opens the way for writing. Until then changes are kept in the
 * instruction but WriteRow sends nothing. Backgrounds go through the inherited preview loading and
 * come back in OnPreviewLoaded.
 */
#include "editor/panels/ui/instructions/CallPhoneInstructionPanel.h"

#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/instructions/ListChoice.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "engine/characters/model/Character.h"
#include "game/story/model/ActorNames.h"
#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {

void CallPhoneInstructionPanel::Describe(Describer<CallPhoneInstructionPanel>& d) {
    using Self = CallPhoneInstructionPanel;
    // This shared call also registers Init as the creation step, so only the panel's own controls
    // are added below.
    DescribeBackground(d, "UI/ChapterEditor/Settings/pfChangeCallPhone.prefab@main");
    d.Inject(&Self::_characterService);
    d.Bind("LeftActorDropdown", &Self::_leftActorDropdown);
    d.Bind("RightActorDropdown", &Self::_rightActorDropdown);
    d.Bind("IsIncomingToggle", &Self::_isIncomingToggle);
    d.Bind("Text", &Self::_backgroundText);
    d.Bind("ChangeButton", &Self::_changeButton);
    d.OnToggle("IsIncomingToggle", &Self::OnIsIncomingChange);
}

void CallPhoneInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                     IPanelHost::WriteLine callback) {
    _instruction = instruction.As<CallPhoneInstruction>();
    Construct(std::move(host), std::move(callback));
    _leftActorDropdown->OnDropdownValueChanged.Subscribe(this, &CallPhoneInstructionPanel::OnLeftActorSelected);
    _rightActorDropdown->OnDropdownValueChanged.Subscribe(this, &CallPhoneInstructionPanel::OnRightActorSelected);
    UpdateForm();
}

QString CallPhoneInstructionPanel::Line() const {
    return _instruction->ToString();
}

void CallPhoneInstructionPanel::UpdateForm() {
    const bool readOnly = Readonly();
    _isIncomingToggle->SetInteractable(!readOnly);
    _isIncomingToggle->SetIsOnWithoutNotify(_instruction->Incoming);
    if (IsKnown(_instruction->Background)) {
        ShowBackground(_instruction->Background);
    }
    // Started without waiting, so the form is usable before the characters come. A background or
    // direction changed meanwhile is not lost: the write at the end of UpdateCharacters sends it.
    UpdateCharacters(readOnly).Forget();
    _changeButton->SetActive(!readOnly);
}

Task<> CallPhoneInstructionPanel::UpdateCharacters(bool readOnly) {
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_host->BookId());
    // The panel may be destroyed while the characters are fetched; then neither the lists nor the
    // row is touched.
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    OrderedMap<QString, QString> left;
    OrderedMap<QString, QString> right;
    // The hero is entered first in the left list, making it the fallback there, and is left out of
    // the right one. With hero "mira" and another character "tom", left holds mira and tom, right
    // only tom; a row with "hero" on both sides becomes mira and tom.
    const auto hero = std::ranges::find_if(characters, [](const Ref<Character>& c) { return c->Hero; });
    if (hero != characters.end()) {
        left.Set((*hero)->Name, (*hero)->BookName);
    }
    for (const Ref<Character>& character : characters) {
        if (!character->Hero) {
            right.Set(character->Name, character->BookName);
            left.Set(character->Name, character->BookName);
        }
    }
    FillActorList(*_rightActorDropdown, right, _instruction->RightActor, readOnly);
    FillActorList(*_leftActorDropdown, left, _instruction->LeftActor, readOnly);
    // Set only after both actors are settled, so no half-resolved line goes out during filling,
    // and before WriteRow, which would otherwise send nothing.
    _inited = true;
    WriteRow();
}

// `actor` refers to the instruction's own field, so a replacement made here changes the row.
// `names` is a copy, so an entry added for a missing actor stays out of the caller's map.
void CallPhoneInstructionPanel::FillActorList(Dropdown& list, OrderedMap<QString, QString> names, QString& actor,
                                              bool readOnly) {
    // A name such as "old" that the list lacks is added under itself and stays selected. An empty
    // name or the default hero is not added, so the fallback below replaces it with the first
    // entry.
    if (!names.IsEmpty() && !names.Contains(actor) && !actor.isEmpty() && actor != ActorNames::HERO) {
        names.Set(actor, actor);
    }
    list.AddOptions(names);
    list.SetInteractable(!readOnly);
    // In a book with nobody but the hero the right actor stays as written.
    if (names.IsEmpty()) {
        return;
    }
    if (!names.Contains(actor)) {
        actor = names.begin()->first;
    }
    list.SetValue(actor);
}

void CallPhoneInstructionPanel::OnLeftActorSelected(int index, const QString& key) {
    if (!IsNewChoice(*_leftActorDropdown, _instruction->LeftActor, index, key)) {
        return;
    }
    _instruction->LeftActor = key;
    WriteRow();
}

void CallPhoneInstructionPanel::OnRightActorSelected(int index, const QString& key) {
    if (!IsNewChoice(*_rightActorDropdown, _instruction->RightActor, index, key)) {
        return;
    }
    _instruction->RightActor = key;
    WriteRow();
}

void CallPhoneInstructionPanel::OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) {
    _previewContainer->SetSprite(nullptr);
    BackgroundUtils::UpdatePreview(
        BackgroundPreview{id, content, type, _animBackContainer, _previewContainer, nullptr});
}

void CallPhoneInstructionPanel::OnBackgroundChange(const ContentViewModel& item) {
    _instruction->Background = item.Id;
    ShowBackground(item.Id);
    WriteRow();
}

void CallPhoneInstructionPanel::OnIsIncomingChange(bool on) {
    _instruction->Incoming = on;
    WriteRow();
}

void CallPhoneInstructionPanel::WriteRow() const {
    if (_inited) {
        InvokeCallback();
    }
}

} // namespace Taleon::Editor
