/*
 * Implements the panels that put a clothes or appearance preset on an actor, with the shared work
 * in ActorLookPanel. Each UpdateForm fills the fields, loads the character list where the row
 * needs one, and then awaits the first preview. Later changes of actor or preset store the value
 * in the row, start a new preview in the background and write the row at once. Previews overlap
 * freely, so they are numbered, and code that resumes after a wait checks whether the panel still
 * exists before it goes on to use the controls.
 */
#include "editor/panels/ui/instructions/ClothesAndAppearancesPanels.h"

#include "core/logging/LoggerFactory.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/CharacterPreviews.h"
#include "editor/script/service/ContentPreviewService.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/view/CharacterView.h"
#include "ui/forms/Dropdown.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("ActorLookPanel");

} // namespace

// Maps each character's Name, the key a row stores, to the BookName shown in the list. The hero is
// left out unless asked for.
Task<> ActorLookPanel::UpdateCharacters(bool withHero) {
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(_host->BookId());
    // The panel can be closed while the characters load, so this comes before the first use of its
    // members after the wait.
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    for (const Ref<Character>& character : characters) {
        if (withHero || !character->Hero) {
            _characterNames.Set(character->Name, character->BookName);
        }
    }
    _characterDropdown->AddOptions(_characterNames);
    // An actor missing from the list is not selected, and its name stays in the row as it was.
    if (!Actor().isEmpty() && _characterNames.Contains(Actor())) {
        _characterDropdown->SetValue(Actor());
    }
}

// An empty actor skips the lookup and goes straight to the hero, as does a name that the book
// lacks. The result can still be null when no hero comes back, which UpdatePreview checks for.
Task<> ActorLookPanel::UpdateCurrentCharacter() {
    const int bookId = _host->BookId();
    Ref<Character> character =
        Actor().isEmpty() ? nullptr : co_await _characterService->GetActorByBook(bookId, Actor());
    if (!character) {
        character = co_await _characterService->GetHeroByBook(bookId);
    }
    _character = character;
    // Set together with _character, because the preview and the picker both search clothes by this
    // type. Without a character it falls back to ALL.
    _characterClothesType = _character && _character->Hero ? ClothesPresetType::CLOTHES : ClothesPresetType::ALL;
}

Task<> ActorLookPanel::UpdatePreview() {
    // Counted before the first wait, so a later call makes this one stale wherever it is waiting.
    // If call 1 is still building when call 2 starts, the counter is 2, and call 1 finds 1 != 2 at
    // the end.
    const int request = ++_previewRequest;
    co_await UpdateCurrentCharacter();
    if (::Taleon::IsDestroyed(Owner()) || !_character) {
        co_return;
    }
    const Ref<CharacterView> view = co_await GetCharacterView();
    const bool stale = request != _previewRequest || ::Taleon::IsDestroyed(Owner());
    // A stale view is still handed over, but with no container, so it does not take the place of
    // the newer one.
    PlaceCharacterPreview(stale ? nullptr : _previewContainer, view);
}

Task<Ref<CharacterView>> ActorLookPanel::GetCharacterView() {
    const Ref<Character> character = _character;
    // Checked before the kind of row: for a custom character the item id names a custom
    // appearance, even in a clothes row.
    if (character->IsCustom()) {
        co_return co_await BuildCustomView(character, _option->ItemId);
    }
    co_return co_await (IsClothes() ? GetClothesCharacterView() : GetAppearancesCharacterView());
}

Task<Ref<CharacterView>> ActorLookPanel::GetClothesCharacterView() {
    const Ref<Character> character = _character;
    const Ref<ClothesPreset> preset = character->FindClothes(_characterClothesType, _option->ItemId);
    co_return co_await _characterPreviews->Build(BuildInfo(character, ClothesPresets{preset}));
}

// When the id names no preset, for instance after SelectActor has cleared it, the character's
// default appearances are passed instead.
Task<Ref<CharacterView>> ActorLookPanel::GetAppearancesCharacterView() {
    const Ref<Character> character = _character;
    const Ref<AppearancePreset> preset = character->FindAppearance(_option->ItemId);
    co_return co_await _characterPreviews->Build(
        BuildInfo(character, preset ? AppearancePresets{preset} : character->GetDefaultAppearances(RaceType::NONE)));
}

// Follows the same order of cases as GetCharacterView, so the ids offered are of the kind the
// preview later looks up. Change the two together. It needs _character, which OnChangeClick checks
// before opening the picker.
ContentPreview ActorLookPanel::GetContentItems() const {
    if (_character->IsCustom()) {
        return _previewService->GetCustomAppearances(_character);
    }
    return IsClothes() ? _previewService->GetClothes(_character, _characterClothesType)
                       : _previewService->GetAppearancesFull(_character);
}

// With an empty actor, a report of index 0 is no change either: the row stays without an actor
// instead of getting the first entry's name. A real change stores the actor, drops the preset
// unless it is "off", then redraws and writes the row.
void ActorLookPanel::SelectActor(int index, const QString& key) {
    // The list reports its value whenever it opens and closes: only a change of actor counts.
    if (key == Actor() || (index == 0 && Actor().isEmpty())) {
        return;
    }
    // Actor() returns a reference to the row's own field, so this assignment changes the row
    // itself.
    Actor() = key;
    // "off" names no preset of the one before: it holds for the new actor as well.
    if (_option->ItemId != ClothesAndAppearanceInstruction::OFF) {
        _option->ItemId.clear();
        _previewText->RenderText(QString());
    }
    UpdatePreview().Forget();
    InvokeCallback();
}

// _character is null until the first preview has looked it up, so an early click is logged and
// ignored.
void ActorLookPanel::OnChangeClick() {
    if (!_character) {
        LOG->Warn("the picker waits for the character");
        return;
    }
    OpenContentPicker(
        Title(), [this] { return GetContentItems(); },
        Action<ContentViewModel>(Bind(this, &ActorLookPanel::OnContentChange)));
}

void ActorLookPanel::OnContentChange(const ContentViewModel& item) {
    _option->ItemId = item.Id;
    _previewText->RenderText(item.Id);
    UpdatePreview().Forget();
    InvokeCallback();
}

void ClothesAndAppearancesPanel::Describe(Describer<ClothesAndAppearancesPanel>& d) {
    using Self = ClothesAndAppearancesPanel;
    d.Template("UI/ChapterEditor/Settings/pfClothesAndAppearances.prefab@main");
    DescribeOptionControls(d, {});
    d.Bind("HeroDropdown", &Self::_characterDropdown);
    d.Bind("HeroTitle", &Self::_heroTitle);
    d.Bind("ClothesIcon", &Self::_clothesIcon);
    d.Bind("AppearanceIcon", &Self::_appearanceIcon);
    d.Bind("PreviewContainer", &Self::_previewContainer);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.OnClick("OffButton", &Self::OnPresetOffClick);
    d.Created(&Self::Init);
}

void ClothesAndAppearancesPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    _instruction = instruction.As<ClothesAndAppearanceInstruction>();
    InitOption(_instruction, std::move(host), std::move(callback), {});
    // Rows for the hero are recognised by their type. This decides both the subscription below and
    // whether UpdateForm loads a list.
    _isHeroSettings =
        bool(instruction.As<HeroClothesInstruction>()) || bool(instruction.As<HeroAppearanceInstruction>());
    // Hero rows have no actor to pick and their dropdown is hidden, so they do not listen to it.
    if (!_isHeroSettings) {
        _characterDropdown->OnDropdownValueChanged.Subscribe(this, &ClothesAndAppearancesPanel::OnCharacterSelected);
    }
    UpdateForm().Forget();
    _inited = true;
}

QString& ClothesAndAppearancesPanel::Actor() {
    return _instruction->Actor;
}

// The type of the row decides, and through this the icon, the preset lookup and the picker's
// content.
bool ClothesAndAppearancesPanel::IsClothes() const {
    return bool(_instruction.As<ClothesInstruction>());
}

QString ClothesAndAppearancesPanel::Title() const {
    if (_instruction.As<ClothesInstruction>()) {
        return "#selectClothes";
    }
    return _instruction.As<AppearanceInstruction>() ? QString("#selectAppearanceCharacter") : QString();
}

// The order matters: the list has to be there before a missing actor can be taken from it, and the
// actor has to be set before UpdatePreview looks the character up.
Task<> ClothesAndAppearancesPanel::UpdateForm() {
    FillOption();
    UpdateIcon();
    if (_isHeroSettings) {
        _characterDropdown->Owner()->SetActive(false);
        _heroTitle->SetActive(false);
    } else {
        co_await UpdateCharacters(false);
        // Asked again although UpdateCharacters checks too: its early return ends only that
        // coroutine, and this one would carry on.
        if (::Taleon::IsDestroyed(Owner())) {
            co_return;
        }
        // A row without an actor takes the first listed one, and is written with it at the next change.
        if (Actor().isEmpty() && !_characterDropdown->IsEmpty()) {
            Actor() = _characterDropdown->Value();
        }
    }
    co_await UpdatePreview();
    _filled = true;
}

void ClothesAndAppearancesPanel::UpdateIcon() {
    _clothesIcon->SetActive(IsClothes());
    _appearanceIcon->SetActive(!IsClothes());
}

// Stores "off" in place of a preset id, the one value that SelectActor keeps when the actor
// changes.
void ClothesAndAppearancesPanel::OnPresetOffClick() {
    _instruction->ItemId = ClothesAndAppearanceInstruction::OFF;
    _previewText->RenderText("OFF");
    UpdatePreview().Forget();
    InvokeCallback();
}

void ClothesOptionInstructionPanel::Describe(Describer<ClothesOptionInstructionPanel>& d) {
    using Self = ClothesOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerClothes.prefab@main");
    DescribeOptionControls(d, CONTROLS);
    d.Bind("HeroDropdown", &Self::_characterDropdown);
    d.Bind("PreviewContainer", &Self::_previewContainer);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void ClothesOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                         IPanelHost::WriteLine callback) {
    _instruction = instruction.As<ClothesOptionInstruction>();
    InitOption(_instruction, std::move(host), std::move(callback), CONTROLS, &_instruction->Title,
               &_instruction->Description);
    // Subscribed before the list is filled. A value reported during filling that matches the row
    // is dropped by SelectActor and does not clear the preset.
    _characterDropdown->OnDropdownValueChanged.Subscribe(this, &ClothesOptionInstructionPanel::OnHeroSelected);
    UpdateForm().Forget();
    _inited = true;
}

QString& ClothesOptionInstructionPanel::Actor() {
    return _instruction->Actor;
}

// Unlike the other panel, this one leaves an empty actor empty, and UpdateCurrentCharacter
// resolves it to the hero for the preview.
Task<> ClothesOptionInstructionPanel::UpdateForm() {
    FillOption();
    ListenOption();
    // An empty actor stands for the hero, the list's first entry.
    co_await UpdateCharacters(true);
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    co_await UpdatePreview();
    _filled = true;
}

} // namespace Taleon::Editor
