#include "editor/characters/ui/clothes/ClothesPresetPanel.h"

#include "editor/app/dialogs/Alert.h"
#include "editor/app/users/UserService.h"
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/ui/common/GroupTitles.h"
#include "editor/characters/ui/common/PresetDialogs.h"
#include "engine/characters/service/CharacterGenerateService.h"
#include "engine/characters/service/PresetBuilder.h"
#include "platform/scene/RectTransform.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {
namespace {

constexpr float NOTICE_SECONDS = 1.2F;

using Select = PresetToggle::SelectType;

Select LookOf(bool active, bool selected) {
    if (!active) {
        return Select::NONE;
    }
    return selected ? Select::SELECT : Select::ACTIVE;
}

} // namespace

void ClothesPresetGroupPanel::Describe(Describer<ClothesPresetGroupPanel>& d) {
    using Self = ClothesPresetGroupPanel;
    d.Template("UI/PersonEditor/pfClothesPresetGroupPanel@main");
    d.Inject(&Self::_uiService, &Self::_l10n, &Self::_dialogManager, &Self::_resourceService, &Self::_generateService,
             &Self::_descriptorAccess);
    d.Bind(&Self::_toggleGroup);
    d.Created(&Self::Init);
}

void ClothesPresetGroupPanel::Init(ClothesPresetType type, Ref<Taleon::Character> character, bool selected) {
    Type = type;
    _character = std::move(character);
    _selected = selected;
    Owner()->View().Write("title", GroupTitle(type));
}

Task<> ClothesPresetGroupPanel::InitPresets() {
    ClothesPresets presets = _character->GetClothesByType(Type, false);
    if (presets.empty()) {
        const Ref<ClothesPreset> created =
            _generateService->GenerateClothesPreset(_character->CharacterType, Type, true);
        _character->Clothes.push_back(created);
        presets.push_back(created);
    }
    const auto firstDefault = std::ranges::find_if(presets, [](const auto& preset) { return preset->Default; });
    Current = firstDefault == presets.end() ? nullptr : *firstDefault;
    for (const Ref<ClothesPreset>& preset : presets) {
        co_await AddPreset(preset, preset == Current, true);
    }
}

Task<> ClothesPresetGroupPanel::AddPreset(Ref<ClothesPreset> preset, bool active, bool silent) {
    const Ref<Sprite> icon =
        co_await _resourceService->LoadSpriteAsync(ClothesPresetTypeExtensions::GetIcon(preset->Type));
    const Ref<PresetToggle> row = co_await _uiService->CreateAsync<PresetToggle>(
        Owner(), preset->Name, RaceTypeExtensions::GetCode(preset->RaceType), _toggleGroup, icon);
    row->SetDefault(preset->Default);
    row->OnPresetSelected.Subscribe(this, &ClothesPresetGroupPanel::OnPresetSelected);
    row->UpdateSelect(LookOf(active, _selected), silent);
    _panels.push_back(row);
}

void ClothesPresetGroupPanel::OnPresetSelected(const QString& presetName) {
    if (presetName.isEmpty()) {
        return;
    }
    Current = _character->FindClothes(Type, presetName);
    onSelect();
}

void ClothesPresetGroupPanel::UpdateSelected(bool selected) {
    _selected = selected;
    SetAllRows(Select::NONE);
    if (const Ref<PresetToggle> row = FindCurrentPanel()) {
        row->UpdateSelect(selected ? Select::SELECT : Select::ACTIVE, true);
    }
}

void ClothesPresetGroupPanel::SetAllRows(PresetToggle::SelectType type) {
    for (const Ref<PresetToggle>& row : _panels) {
        row->UpdateSelect(type, true);
    }
}

Ref<PresetToggle> ClothesPresetGroupPanel::FindCurrentPanel() const {
    if (!Current) {
        return nullptr;
    }
    const auto row =
        std::ranges::find_if(_panels, [this](const auto& it) { return it->PresetName() == Current->Name; });
    return row == _panels.end() ? nullptr : *row;
}

QStringList ClothesPresetGroupPanel::GetPresetNames(bool filterCurrent) const {
    return CharacterEditing::GetPresetNames(*_character,
                                            filterCurrent && Current ? std::optional(Current->Name) : std::nullopt);
}

void ClothesPresetGroupPanel::CreatePreset(Action<> onDone) {
    const bool taken = std::ranges::any_of(_character->GetClothesByType(Type),
                                           [](const auto& preset) { return preset->Name == NEW_PRESET; });
    const QString proposal = taken ? CharacterEditing::GenerateName(NEW_PRESET, GetPresetNames(false)) : NEW_PRESET;
    const Ref<ClothesPreset> preset = _generateService->GenerateClothesPreset(_character->CharacterType, Type, false);
    preset->Name = proposal;
    const auto onSave = Bind(this, [this, onDone](Ref<ClothesPreset> saved) { OnCreate(saved, onDone).Forget(); });
    _dialogManager->ShowModal<ClothesPresetDialog>(preset, _character->Hero, GetPresetNames(false),
                                                   Action<Ref<ClothesPreset>>(onSave), false,
                                                   _character->CharacterType);
}

Task<> ClothesPresetGroupPanel::OnCreate(Ref<ClothesPreset> preset, Action<> onDone) {
    _character->Clothes.push_back(preset);
    Current = preset;
    SetAllRows(Select::NONE);
    co_await AddPreset(preset, true, true);
    UpdateDefault(Current->Default);
    PresetBuilder(_descriptorAccess).GenerateClothes(_character->CharacterType, Type, preset);
    onSelect();
    if (onDone) {
        onDone();
    }
}

Task<> ClothesPresetGroupPanel::DuplicatePreset() {
    if (!Current) {
        co_return;
    }
    // The copy's items are its own: moving one must leave the source where it was.
    const Ref<ClothesPreset> copy = CharacterEditing::CopyOf(*Current);
    copy->Name = CharacterEditing::GenerateName(Current->Name, GetPresetNames(false));
    copy->Default = false;
    _character->Clothes.push_back(copy);
    Current = copy;
    SetAllRows(Select::NONE);
    co_await AddPreset(copy, true, true);
    onSelect();
}

void ClothesPresetGroupPanel::EditPreset(CharacterType characterType) {
    if (!Current) {
        return;
    }
    const QString oldName = Current->Name;
    _oldBodyType = Current->BodyType;
    const auto onSave = Bind(this, [this, oldName](Ref<ClothesPreset> saved) { OnEdit(oldName, saved); });
    _dialogManager->ShowModal<ClothesPresetDialog>(Current, _character->Hero, GetPresetNames(true),
                                                   Action<Ref<ClothesPreset>>(onSave), true, characterType);
}

void ClothesPresetGroupPanel::OnEdit(const QString& oldName, Ref<ClothesPreset> preset) {
    Current = std::move(preset);
    const auto row = std::ranges::find_if(_panels, [&](const auto& it) { return it->PresetName() == oldName; });
    if (row != _panels.end()) {
        (*row)->UpdateName(Current->Name);
        (*row)->UpdateCode(RaceTypeExtensions::GetCode(Current->RaceType));
    }
    UpdateDefault(Current->Default);
    Current = GenerateClothes(Current);
    onSelect();
}

Ref<ClothesPreset> ClothesPresetGroupPanel::GenerateClothes(Ref<ClothesPreset> preset) const {
    if (preset->BodyType == _oldBodyType) {
        return preset;
    }
    preset->Items.Clear();
    if (preset->BodyType == BodyType::CUSTOM) {
        return preset;
    }
    return PresetBuilder(_descriptorAccess).GenerateClothes(_character->CharacterType, Type, preset);
}

void ClothesPresetGroupPanel::UpdateDefault(bool isCurrentDefault) {
    if (!isCurrentDefault) {
        return;
    }
    const ClothesPresets ofType = _character->GetClothesByType(Type);
    for (const Ref<ClothesPreset>& preset : ofType) {
        if (preset->RaceType == Current->RaceType) {
            preset->Default = false;
        }
    }
    Current->Default = true;
    for (const Ref<PresetToggle>& row : _panels) {
        const auto preset = std::ranges::find_if(ofType, [&](const auto& it) { return it->Name == row->PresetName(); });
        if (preset != ofType.end()) {
            row->SetDefault((*preset)->Default);
        }
    }
}

void ClothesPresetGroupPanel::DeletePreset() {
    if (!Current) {
        return;
    }
    if (Current->Default) {
        _dialogManager->ShowModal<Alert>(_l10n->Message("#presetIsDefault"), Action<>());
        return;
    }
    const auto row =
        std::ranges::find_if(_panels, [this](const auto& it) { return it->PresetName() == Current->Name; });
    if (row != _panels.end()) {
        const Ref<PresetToggle> removed = *row;
        _panels.erase(row);
        removed->Owner()->SetParent(nullptr);
        removed->Owner()->Destroy();
    }
    std::erase(_character->Clothes, Current);
    const ClothesPresets remaining = _character->GetClothesByType(Type, false);
    Current = remaining.empty() ? nullptr : remaining.front();
    if (const Ref<PresetToggle> next = FindCurrentPanel()) {
        next->UpdateSelect(Select::SELECT, false);
    } else {
        onSelect();
    }
}

void ClothesPresetPanel::Describe(Describer<ClothesPresetPanel>& d) {
    using Self = ClothesPresetPanel;
    d.Template("UI/PersonEditor/pfClothesPresetPanel@main");
    d.Inject(&Self::_uiService, &Self::_l10n, &Self::_dialogManager, &Self::_userService);
    d.Bind("Content", &Self::_content);
    d.Bind("pfPresetSave", &Self::_presetSave);
    d.Bind("EditButton", &Self::_editButton);
    d.Bind("DeleteButton", &Self::_deleteButton);
    d.Bind("SaveButton", &Self::_saveButton);
    d.OnClick("SaveButton", &Self::OnSaveClick);
    d.OnClick("EditButton", &Self::OnEditClick);
    d.OnClick("DublicateButton", &Self::OnDuplicateClick);
    d.OnClick("CreateButton", &Self::OnCreateClick);
    d.OnClick("DeleteButton", &Self::OnDeleteClick);
    d.Created(&Self::Init);
}

void ClothesPresetPanel::Init(Ref<Taleon::Character> character, QStringList, Ref<SceneObject> characterContainer) {
    _character = std::move(character);
    _characterContainer = std::move(characterContainer);
    _presetSave->SetActive(false);
    UpdateSaveButtonVisibility().Forget();
}

Task<> ClothesPresetPanel::LoadPresets() {
    using enum ClothesPresetType;
    if (_character->Hero) {
        bool first = true;
        for (const ClothesPresetType type :
             {CLOTHES, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, DECOR, CUSTOM_BODY}) {
            co_await CreateGroupPanel(type, std::exchange(first, false));
        }
        RebuildLayout().Forget();
    } else {
        co_await CreateGroupPanel(ALL, true);
    }
    UpdateEditButtons();
}

Task<> ClothesPresetPanel::CreateGroupPanel(ClothesPresetType presetType, bool selected) {
    const Ref<ClothesPresetGroupPanel> group =
        co_await _uiService->CreateAsync<ClothesPresetGroupPanel>(_content, presetType, _character, selected);
    group->onSelect.Subscribe(
        this, [this, weak = WeakRef<ClothesPresetGroupPanel>(group)] { OnGroupPanelSelect(weak.Lock()); });
    _panels.push_back(group);
    if (selected) {
        _currentGroupPanel = group;
    }
    co_await group->InitPresets();
}

Ref<ClothesPreset> ClothesPresetPanel::CurrentPreset() const {
    return _currentGroupPanel ? _currentGroupPanel->Current : nullptr;
}

void ClothesPresetPanel::SetCurrentPreset(Ref<ClothesPreset> preset) {
    if (_currentGroupPanel) {
        _currentGroupPanel->Current = std::move(preset);
    }
}

ClothesPresets ClothesPresetPanel::ActivePresets() const {
    ClothesPresets presets;
    for (const Ref<ClothesPresetGroupPanel>& group : _panels) {
        if (group->Current) {
            presets.push_back(group->Current);
        }
    }
    return presets;
}

void ClothesPresetPanel::OnGroupPanelSelect(const Ref<ClothesPresetGroupPanel>& panel) {
    _currentGroupPanel = panel;
    for (const Ref<ClothesPresetGroupPanel>& group : _panels) {
        group->UpdateSelected(false);
    }
    for (const Ref<ClothesPresetGroupPanel>& group : _panels) {
        if (group->Type == panel->Type) {
            group->UpdateSelected(true);
        }
    }
    onSelect(panel->Current);
    UpdateEditButtons();
}

void ClothesPresetPanel::UpdateEditButtons() {
    const bool admin = _userService->Current().Role == UserRole::ADMIN;
    _editButton->SetActive(admin);
    _deleteButton->SetActive(admin);
}

Task<> ClothesPresetPanel::UpdateSaveButtonVisibility() {
    const bool allowed = co_await _userService->CanSaveCharacterByCM(_character->BookId);
    _saveButton->SetActive(allowed);
}

Task<> ClothesPresetPanel::OnSaveClick() {
    if (onSave && co_await onSave()) {
        ShowNotification().Forget();
    }
}

Task<> ClothesPresetPanel::ShowNotification() {
    _presetSave->SetActive(true);
    co_await Delay(NOTICE_SECONDS, Owner()->DestroyToken());
    if (_presetSave) {
        _presetSave->SetActive(false);
    }
}

Task<> ClothesPresetPanel::RebuildLayout() {
    _content->SetActive(false);
    co_await EndOfFrame(Owner()->DestroyToken());
    co_await EndOfFrame(Owner()->DestroyToken());
    _content->SetActive(true);
    _content->ForceLayout();
}

void ClothesPresetPanel::OnEditClick() {
    if (_currentGroupPanel) {
        _currentGroupPanel->EditPreset(_character->CharacterType);
    }
}

Task<> ClothesPresetPanel::OnDuplicateClick() {
    if (_currentGroupPanel) {
        co_await _currentGroupPanel->DuplicatePreset();
        co_await RebuildLayout();
    }
}

void ClothesPresetPanel::OnCreateClick() {
    if (_currentGroupPanel) {
        _currentGroupPanel->CreatePreset(Bind(this, [this] { RebuildLayout().Forget(); }));
    }
}

void ClothesPresetPanel::OnDeleteClick() {
    if (_currentGroupPanel) {
        _currentGroupPanel->DeletePreset();
        RebuildLayout().Forget();
    }
}

} // namespace Taleon::Editor
