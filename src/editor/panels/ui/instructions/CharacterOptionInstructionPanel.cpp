/*
 * Connects the buttons and fields of the answer panel to one row that stores an actor, an
 * appearance and clothes. Init fills the shared fields and starts loading the characters;
 * OnCastShown and OnCharacterPicked then choose the button groups and draw the look. A click on a
 * change button opens a picker whose result goes into the row, while a rezero button puts EMPTY
 * there. These paths meet in UpdatePreview, which starts a build in the background and writes the
 * row without waiting for it.
 */
#include "editor/panels/ui/instructions/CharacterOptionInstructionPanel.h"

#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/CharacterPreviews.h"
#include "editor/script/service/ContentPreviewService.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/forms/Dropdown.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

// Marks a look that has not been chosen. The rezero handlers store it, and UpdatePreview skips the
// preset lookup when it finds it.
const QString EMPTY = CharacterOptionInstruction::EMPTY;

} // namespace

void CharacterOptionInstructionPanel::Describe(Describer<CharacterOptionInstructionPanel>& d) {
    using Self = CharacterOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerCharacter.prefab@main");
    DescribeCast(d, CONTROLS);
    d.Bind("FirstButtonContainer", &Self::_appearanceButtons);
    d.Bind("SecondButtonContainer", &Self::_clothesButtons);
    d.Bind("ThirdButtonContainer", &Self::_customButtons);
    d.OnClick("ChangeAppearanceButton", &Self::OnChangeAppearanceClick);
    d.OnClick("ChangeClothesButton", &Self::OnChangeClothesClick);
    d.OnClick("ChangeCustomButton", &Self::OnChangeCustomClick);
    d.OnClick("RezeroAppearanceButton", &Self::OnRezeroAppearanceClick);
    d.OnClick("RezeroClothesButton", &Self::OnRezeroClothesClick);
    d.OnClick("RezeroCustomButton", &Self::OnRezeroCustomClick);
    d.Created(&Self::Init);
}

// The row is set first, because the calls after it take pointers into its fields. The fields are
// filled before ListenOption and ListenCast run, and loading the characters comes last.
void CharacterOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                           IPanelHost::WriteLine callback) {
    _instruction = instruction.As<CharacterOptionInstruction>();
    InitCast(&_instruction->Actor);
    InitOption(_instruction, std::move(host), std::move(callback), CONTROLS, &_instruction->Title,
               &_instruction->Description);
    FillOption();
    _previewText->RenderText(_instruction->Appearance);
    // The buttons come with the characters, since which of them apply depends on the actor.
    _appearanceButtons->SetActive(false);
    // Hidden until OnCastShown or OnCharacterPicked knows whether the actor is custom.
    _clothesButtons->SetActive(false);
    _customButtons->SetActive(false);
    ListenOption();
    ListenCast();
    // Not awaited, so Init can return before the characters are there. Code that needs _character
    // has to allow for it being null until then.
    UpdateCharacters(Readonly()).Forget();
    _inited = true;
}

bool CharacterOptionInstructionPanel::Offers(const Character& character) const {
    return !character.Hero;
}

// Reads _character before UpdatePreview makes its null check, so it has to be called with a
// character already set.
void CharacterOptionInstructionPanel::OnCastShown() {
    UpdateButtonsForCustom(_character->IsCustom());
    UpdatePreview();
}

// Shows either the appearance and clothes groups or the custom group, never both. In read-only
// mode all three stay hidden.
void CharacterOptionInstructionPanel::UpdateButtonsForCustom(bool isCustom) {
    const bool readOnly = Readonly();
    _appearanceButtons->SetActive(!readOnly && !isCustom);
    _clothesButtons->SetActive(!readOnly && !isCustom);
    _customButtons->SetActive(!readOnly && isCustom);
}

// Resolves the stored ids to presets, starts the build and writes the row. Without a character it
// returns early, and then the row is not written either.
void CharacterOptionInstructionPanel::UpdatePreview() {
    if (!_character) {
        return;
    }
    if (_character->IsCustom()) {
        UpdateCustomPreview().Forget();
    } else {
        // An EMPTY id and an id the character does not have both end as null here, and so both
        // take the default below.
        Ref<AppearancePreset> appearance =
            _instruction->Appearance == EMPTY
                ? nullptr
                : _character->FindAppearance(AppearancePresetType::ALL, _instruction->Appearance);
        if (!appearance) {
            const AppearancePresets defaults = _character->GetDefaultAppearances(RaceType::NONE);
            // The fallback is for the preview only. If the row names "smile" and the character has
            // no such preset, the first default is drawn, but "smile" stays in the row.
            appearance = defaults.empty() ? nullptr : defaults.front();
        }
        Ref<ClothesPreset> clothes = _instruction->Clothes == EMPTY
                                         ? nullptr
                                         : _character->FindClothes(ClothesPresetType::ALL, _instruction->Clothes);
        // Clothes have one more case than appearances: a preset that is found but is empty also
        // gives way to the first default.
        if (!clothes || clothes->IsEmpty()) {
            const ClothesPresets defaults = _character->GetDefaultClothes(RaceType::NONE);
            clothes = defaults.empty() ? nullptr : defaults.front();
        }
        // Presets enter the lists only when they are set, so a character without defaults gives an
        // empty list and not a list holding null.
        AppearancePresets appearances;
        if (appearance) {
            appearances.push_back(appearance);
        }
        ClothesPresets clothesPresets;
        if (clothes) {
            clothesPresets.push_back(clothes);
        }
        // The lists are moved into by-value parameters, so the coroutine owns them while it waits
        // and does not depend on the locals here.
        BuildPreview(std::move(appearances), std::move(clothesPresets)).Forget();
    }
    // Runs for custom and ordinary characters alike, right after the build is started, so the
    // saved row does not depend on the preview succeeding.
    InvokeCallback();
}

Task<> CharacterOptionInstructionPanel::UpdateCustomPreview() {
    // The number is taken before the wait and passed on with the view, so PlacePreview can tell
    // which request the view was built for.
    const int request = RequestPreview();
    const Ref<Character> character = _character;
    const Ref<CharacterView> view = co_await BuildCustomView(character, _instruction->Appearance);
    PlacePreview(request, view);
}

Task<> CharacterOptionInstructionPanel::BuildPreview(AppearancePresets appearances, ClothesPresets clothes) {
    const int request = RequestPreview();
    // A local copy, so picking another actor during the wait does not change which character this
    // build works on.
    const Ref<Character> character = _character;
    const Ref<CharacterView> view =
        co_await _characterPreviews->Build(BuildInfo(character, std::move(clothes), std::move(appearances)));
    PlacePreview(request, view);
}

// A custom character is drawn from Appearance alone, so clothes left from the previous actor are
// dropped before UpdatePreview writes the row. Appearance is not touched here.
void CharacterOptionInstructionPanel::OnCharacterPicked() {
    if (!_character) {
        return;
    }
    UpdateButtonsForCustom(_character->IsCustom());
    if (_character->IsCustom()) {
        _instruction->Clothes = EMPTY;
    }
    UpdatePreview();
}

// The shared path of the three change buttons. They differ in the title, in the source of the list
// and in the member that receives the picked item, which is bound to this panel.
void CharacterOptionInstructionPanel::OpenPicker(
    const QString& titleKey, const std::function<ContentPreview()>& list,
    void (CharacterOptionInstructionPanel::*onSelect)(const ContentViewModel&)) {
    if (!CanPick()) {
        return;
    }
    OpenContentPicker(titleKey, list, Action<ContentViewModel>(Bind(this, onSelect)));
}

void CharacterOptionInstructionPanel::OnChangeAppearanceClick() {
    OpenPicker(
        "#selectAppearanceCharacter", [this] { return _previewService->GetAppearances(_character); },
        &CharacterOptionInstructionPanel::OnAppearanceContentChange);
}

void CharacterOptionInstructionPanel::OnChangeClothesClick() {
    OpenPicker(
        "#selectClothesCharacter", [this] { return _previewService->GetClothes(_character, ClothesPresetType::ALL); },
        &CharacterOptionInstructionPanel::OnClothesContentChange);
}

// Uses the same receiver as the appearance button, since a custom look is also stored in
// Appearance.
void CharacterOptionInstructionPanel::OnChangeCustomClick() {
    OpenPicker(
        "#selectCustomCharacter", [this] { return _previewService->GetCustomAppearances(_character); },
        &CharacterOptionInstructionPanel::OnAppearanceContentChange);
}

// TakeListedActor comes before UpdatePreview because the latter writes the row: what the former
// changes in it must already be there.
void CharacterOptionInstructionPanel::OnAppearanceContentChange(const ContentViewModel& item) {
    _instruction->Appearance = item.Id;
    _previewText->RenderText(item.Id);
    TakeListedActor();
    UpdatePreview();
}

void CharacterOptionInstructionPanel::OnClothesContentChange(const ContentViewModel& item) {
    _instruction->Clothes = item.Id;
    _previewText->RenderText(item.Id);
    TakeListedActor();
    UpdatePreview();
}

// The row keeps EMPTY and not the id of a default. The preview then draws the character's first
// default appearance.
void CharacterOptionInstructionPanel::OnRezeroAppearanceClick() {
    _instruction->Appearance = EMPTY;
    UpdatePreview();
}

void CharacterOptionInstructionPanel::OnRezeroClothesClick() {
    _instruction->Clothes = EMPTY;
    UpdatePreview();
}

// Resets Appearance as OnRezeroAppearanceClick does; the two buttons belong to groups that are not
// shown together.
void CharacterOptionInstructionPanel::OnRezeroCustomClick() {
    _instruction->Appearance = EMPTY;
    UpdatePreview();
}

} // namespace Taleon::Editor
