/*
 * Fills the character list for answer panels and tracks the chosen character and its preview.
 * UpdateCharacters waits for the book's characters, filters them through Offers and reports to
 * OnCastShown; later choices go to OnCharacterPicked. InitCast must come first, because the actor
 * is read and written through the pointer it stores.
 */
#include "editor/panels/ui/instructions/CastOptionInstructionPanel.h"

#include "core/logging/LoggerFactory.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/instructions/ListChoice.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CastOptionInstructionPanel");

} // namespace

void CastOptionInstructionPanel::ListenCast() {
    _characterDropdown->OnDropdownValueChanged.Subscribe(this, &CastOptionInstructionPanel::OnCharacterSelected);
}

Task<> CastOptionInstructionPanel::UpdateCharacters(bool readOnly) {
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_host->BookId());
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    Dropdown::Options options;
    for (const Ref<Character>& character : characters) {
        if (Offers(*character)) {
            _characters.Set(character->Name, character);
            options.Set(character->Name, character->BookName);
        }
    }
    _characterDropdown->AddOptions(options);
    _characterDropdown->SetInteractable(!readOnly);
    _charactersShown = true;
    // With nobody to offer, `_character` stays null and OnCastShown is not called, though the list
    // already counts as shown.
    if (options.IsEmpty()) {
        co_return;
    }
    // With entries "a" and "b" and a row naming "z", the selection is left alone: `_character`
    // becomes the listed one while the row keeps "z".
    if (options.Contains(*_actor)) {
        _characterDropdown->SetValue(*_actor);
    }
    _character = _characters.Get(_characterDropdown->Value());
    OnCastShown();
}

void CastOptionInstructionPanel::OnCharacterSelected(int index, const QString& key) {
    if (!IsNewChoice(*_characterDropdown, *_actor, index, key)) {
        return;
    }
    *_actor = key;
    _character = _characters.Get(key);
    OnCharacterPicked();
}

bool CastOptionInstructionPanel::CanPick() const {
    if (!_character) {
        LOG->Warn("the picker waits for the book's characters");
        return false;
    }
    return true;
}

void CastOptionInstructionPanel::TakeListedActor() {
    if (!_characterDropdown->IsEmpty()) {
        *_actor = _characterDropdown->Value();
    }
}

void CastOptionInstructionPanel::PlacePreview(int request, const Ref<CharacterView>& view) {
    // If previews 1 and 2 were requested, view 1 is stale when it arrives, and the null container
    // makes it be destroyed instead of placed.
    const bool stale = request != _previewRequest || ::Taleon::IsDestroyed(Owner());
    PlaceCharacterPreview(stale ? nullptr : _previewContainer, view);
}

} // namespace Taleon::Editor
