/*
 * Edits a condition on the relation with one or two characters and the branch it stands for. Init
 * fills the toggle and the branch list at once, while the character lists wait for the book's
 * characters and may be filled after the handlers are subscribed. The list handlers therefore pass
 * each report through IsNewChoice, so that a list repeating its shown entry does not rewrite the
 * row. Whether there is a second actor is not stored separately: an empty Actor2 means there is
 * none.
 */
#include "editor/panels/ui/instructions/RelationIfInstructionPanel.h"

#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/instructions/ListChoice.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "engine/characters/model/Character.h"
#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {
namespace {

const QString LEFT_BRANCH = QStringLiteral("false");
const QString RIGHT_BRANCH = QStringLiteral("true");

} // namespace

void RelationIfInstructionPanel::Describe(Describer<RelationIfInstructionPanel>& d) {
    using Self = RelationIfInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfRelationIf.prefab@main");
    d.Inject(&Self::_characterService, &Self::_l10service);
    d.Bind("ActorDropdown1", &Self::_characterDropdown1);
    d.Bind("ActorDropdown2", &Self::_characterDropdown2);
    d.Bind("BranchDropdown", &Self::_branchDropdown);
    d.Bind("SecondActorToggle", &Self::_secondActorToggle);
    d.Bind("ActorText2", &Self::_actorText2);
    d.OnToggle("SecondActorToggle", &Self::OnSecondActorChange);
    d.Created(&Self::Init);
}

void RelationIfInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    _instruction = instruction.As<RelationIfInstruction>();
    Construct(std::move(host), std::move(callback));
    // The branch list gets its value before its handler is subscribed, so this fill cannot reach
    // OnBranchSelected.
    UpdateForm();
    _characterDropdown1->OnDropdownValueChanged.Subscribe(this, &RelationIfInstructionPanel::OnCharacter1Selected);
    _characterDropdown2->OnDropdownValueChanged.Subscribe(this, &RelationIfInstructionPanel::OnCharacter2Selected);
    _branchDropdown->OnDropdownValueChanged.Subscribe(this, &RelationIfInstructionPanel::OnBranchSelected);
    _inited = true;
}

void RelationIfInstructionPanel::UpdateForm() {
    const bool readOnly = Readonly();
    UpdateSecondActorUI();
    UpdateBranchDropdown(readOnly);
    UpdateCharacters(readOnly).Forget();
}

void RelationIfInstructionPanel::UpdateSecondActorUI() {
    // The toggle is set without notice, as OnSecondActorChange calls this method and would
    // otherwise be entered again.
    const bool hasSecondActor = !_instruction->Actor2.isEmpty();
    _secondActorToggle->SetIsOnWithoutNotify(hasSecondActor);
    _characterDropdown2->Owner()->SetActive(hasSecondActor);
    _actorText2->SetActive(hasSecondActor);
}

void RelationIfInstructionPanel::UpdateBranchDropdown(bool readOnly) {
    Dropdown::Options branches;
    branches.Set(LEFT_BRANCH, _l10service->Message("#relationLeft"));
    branches.Set(RIGHT_BRANCH, _l10service->Message("#relationRight"));
    _branchDropdown->AddOptions(branches);
    _branchDropdown->SetInteractable(!readOnly);
    // A branch the list lacks stays in the row until the author picks one.
    _branchDropdown->SetValue(branches.Contains(_instruction->Branch) ? _instruction->Branch : LEFT_BRANCH);
}

Task<> RelationIfInstructionPanel::UpdateCharacters(bool readOnly) {
    const int bookId = _host->BookId();
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(bookId);
    // The panel may have been closed during the wait, so its members and lists are left alone in
    // that case.
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    Dropdown::Options names;
    for (const Ref<Character>& character : characters) {
        // The hero is left out of both lists. The map is keyed by Name, which is also what the row
        // stores, while the lists display BookName.
        if (!character->Hero) {
            _characters.insert(character->Name, character);
            names.Set(character->Name, character->BookName);
        }
    }
    for (const Ref<Dropdown>& list : {_characterDropdown1, _characterDropdown2}) {
        list->AddOptions(names);
        list->SetInteractable(!readOnly);
    }
    // A stored name that the list lacks is not set, and the instruction keeps it. If the list then
    // shows its first entry and reports index 0, IsNewChoice also takes the missing name as place
    // 0, so the report is ignored.
    if (names.Contains(_instruction->Actor1)) {
        _characterDropdown1->SetValue(_instruction->Actor1);
    }
    if (names.Contains(_instruction->Actor2)) {
        _characterDropdown2->SetValue(_instruction->Actor2);
    }
    _character1 = CharacterOf(_characterDropdown1->Value());
    _character2 = CharacterOf(_characterDropdown2->Value());
    _charactersShown = true;
    _inited = true;
}

Ref<Character> RelationIfInstructionPanel::CharacterOf(const QString& name) const {
    // A name that is not in the map gives an empty reference and adds no entry.
    return _characters.value(name);
}

void RelationIfInstructionPanel::OnCharacter1Selected(int index, const QString& key) {
    if (!IsNewChoice(*_characterDropdown1, _instruction->Actor1, index, key)) {
        return;
    }
    // The check above compares against the old Actor1, so the new key may be stored only after it.
    _instruction->Actor1 = key;
    _character1 = CharacterOf(key);
    InvokeCallback();
}

void RelationIfInstructionPanel::OnCharacter2Selected(int index, const QString& key) {
    if (!IsNewChoice(*_characterDropdown2, _instruction->Actor2, index, key)) {
        return;
    }
    _instruction->Actor2 = key;
    _character2 = CharacterOf(key);
    InvokeCallback();
}

void RelationIfInstructionPanel::OnBranchSelected(int index, const QString& key) {
    if (!IsNewChoice(*_branchDropdown, _instruction->Branch, index, key)) {
        return;
    }
    // Index 0 is the left entry, added first in UpdateBranchDropdown, and stands for "false". With
    // "true" stored, a report of index 1 is ignored, while picking index 0 stores "false".
    _instruction->Branch = index == 0 ? LEFT_BRANCH : RIGHT_BRANCH;
    InvokeCallback();
}

void RelationIfInstructionPanel::OnSecondActorChange(bool hasSecondActor) {
    if (hasSecondActor) {
        // Switching on takes whatever the hidden second list currently holds. If that value is
        // empty, Actor2 stays empty and UpdateSecondActorUI turns the toggle off again.
        _instruction->Actor2 = _characterDropdown2->Value();
        _character2 = CharacterOf(_instruction->Actor2);
    } else {
        _instruction->Actor2.clear();
        _character2 = nullptr;
    }
    // Actor2 must be settled by now, since the visibility of the second list and its caption is
    // derived from it.
    UpdateSecondActorUI();
    InvokeCallback();
}

void RelationIfInstructionPanel::InvokeCallback() const {
    if (_inited) {
        Write(_instruction->ToString());
    }
}

} // namespace Taleon::Editor
