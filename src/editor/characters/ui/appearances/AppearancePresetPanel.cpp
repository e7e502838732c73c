#include "editor/characters/ui/appearances/AppearancePresetPanel.h"

#include "editor/app/dialogs/Alert.h"
#include "editor/app/users/UserService.h"
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/ui/common/CopyPreset.h"
#include "editor/characters/ui/common/GroupTitles.h"
#include "editor/characters/ui/common/PresetDialogs.h"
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

void AppearancePresetGroupPanel::Describe(Describer<AppearancePresetGroupPanel>& d) {
    using Self = AppearancePresetGroupPanel;
    d.Template("UI/PersonEditor/pfAppearancePresetGroupPanel@main");
    d.Inject(&Self::_uiService, &Self::_l10n, &Self::_dialogManager, &Self::_resourceService);
    d.Bind(&Self::_toggleGroup);
    d.Created(&Self::Init);
}

void AppearancePresetGroupPanel::Init(AppearancePresetType type, Ref<Taleon::Character> character, bool selected) {
    Type = type;
    _character = std::move(character);
    _selected = selected;
    Owner()->View().Write("title", GroupTitle(type));
}

Task<> AppearancePresetGroupPanel::InitPresets() {
    const AppearancePresets presets = _character->GetAppearancesByType(Type, false);
    const auto firstDefault = std::ranges::find_if(presets, [](const auto& preset) { return preset->Default; });
    Current = firstDefault == presets.end() ? nullptr : *firstDefault;
    for (const Ref<AppearancePreset>& preset : presets) {
        co_await AddPreset(preset, preset == Current, true);
    }
}

Task<> AppearancePresetGroupPanel::AddPreset(Ref<AppearancePreset> preset, bool active, bool silent) {
    const Ref<Sprite> icon =
        co_await _resourceService->LoadSpriteAsync(AppearancePresetTypeExtensions::GetIcon(preset->Type));
    const Ref<PresetToggle> row = co_await _uiService->CreateAsync<PresetToggle>(
        Owner(), preset->Name, RaceTypeExtensions::GetCode(preset->RaceType), _toggleGroup, icon);
    row->SetDefault(preset->Default);
    row->OnPresetSelected.Subscribe(this, &AppearancePresetGroupPanel::OnPresetSelected);
    row->UpdateSelect(LookOf(active, _selected), silent);
    _panels.push_back(row);
}

void AppearancePresetGroupPanel::OnPresetSelected(const QString& presetName) {
    if (presetName.isEmpty()) {
        return;
    }
    Current = _character->FindAppearance(Type, presetName);
    onSelect();
}

void AppearancePresetGroupPanel::UpdateSelected(bool selected) {
    _selected = selected;
    SetAllRows(Select::NONE);
    if (const Ref<PresetToggle> row = FindCurrentPanel()) {
        row->UpdateSelect(selected ? Select::SELECT : Select::ACTIVE, true);
    }
}

void AppearancePresetGroupPanel::SetAllRows(PresetToggle::SelectType type) {
    for (const Ref<PresetToggle>& row : _panels) {
        row->UpdateSelect(type, true);
    }
}

Ref<PresetToggle> AppearancePresetGroupPanel::FindCurrentPanel() const {
    if (!Current) {
        return nullptr;
    }
    const auto row =
        std::ranges::find_if(_panels, [this](const auto& it) { return it->PresetName() == Current->Name; });
    return row == _panels.end() ? nullptr : *row;
}

QStringList AppearancePresetGroupPanel::GetPresetNames(bool filterCurrent) const {
    return CharacterEditing::GetPresetNames(*_character,
                                            filterCurrent && Current ? std::optional(Current->Name) : std::nullopt);
}

void AppearancePresetGroupPanel::CreatePreset(Action<> onDone) {
    // Without a current preset the new one takes the group's type and no items; either way its items are its own.
    const auto preset = Current ? Current->Copy() : New<AppearancePreset>();
    preset->Type = Current ? Current->Type : Type;
    preset->Default = false;
    preset->RaceType = RaceType::NONE;
    preset->RaceDependent = false;
    preset->FaceType = FaceType();
    const bool taken = std::ranges::any_of(_character->GetAppearancesByType(Type),
                                           [](const auto& it) { return it->Name == NEW_PRESET; });
    preset->Name = taken ? CharacterEditing::GenerateName(NEW_PRESET, GetPresetNames(false)) : NEW_PRESET;
    const auto onSave = Bind(this, [this, onDone](Ref<AppearancePreset> saved) { OnCreate(saved, onDone).Forget(); });
    _dialogManager->ShowModal<AppearancePresetDialog>(preset, _character->Hero, GetPresetNames(false),
                                                      Action<Ref<AppearancePreset>>(onSave), _character->CharacterType,
                                                      false);
}

Task<> AppearancePresetGroupPanel::OnCreate(Ref<AppearancePreset> preset, Action<> onDone) {
    _character->Appearances.push_back(preset);
    Current = preset;
    UpdateDefault(preset->Default);
    SetAllRows(Select::NONE);
    co_await AddPreset(preset, true, true);
    if (onDone) {
        onDone();
    }
    onSelect();
}

Task<> AppearancePresetGroupPanel::DuplicatePreset() {
    if (!Current) {
        co_return;
    }
    const Ref<AppearancePreset> copy = Current->Copy();
    copy->Name = CharacterEditing::GenerateName(Current->Name, GetPresetNames(false));
    copy->Default = false;
    _character->Appearances.push_back(copy);
    Current = copy;
    SetAllRows(Select::NONE);
    co_await AddPreset(copy, true, true);
    onSelect();
}

void AppearancePresetGroupPanel::EditPreset() {
    if (!Current) {
        return;
    }
    const QString oldName = Current->Name;
    const auto onSave = Bind(this, [this, oldName](Ref<AppearancePreset> saved) { OnEdit(oldName, saved); });
    _dialogManager->ShowModal<AppearancePresetDialog>(Current, _character->Hero, GetPresetNames(true),
                                                      Action<Ref<AppearancePreset>>(onSave), _character->CharacterType,
                                                      true);
}

void AppearancePresetGroupPanel::OnEdit(const QString& oldName, Ref<AppearancePreset> preset) {
    Current = std::move(preset);
    const auto row = std::ranges::find_if(_panels, [&](const auto& it) { return it->PresetName() == oldName; });
    if (row != _panels.end()) {
        (*row)->UpdateName(Current->Name);
        (*row)->UpdateCode(RaceTypeExtensions::GetCode(Current->RaceType));
    }
    UpdateDefault(Current->Default);
    onSelect();
}

void AppearancePresetGroupPanel::SavePresetCopy() const {
    if (Current) {
        CopyPreset::SaveCopy(*Current, _character->CharacterType);
    }
}

void AppearancePresetGroupPanel::PastePresetCopy() {
    if (!Current) {
        return;
    }
    if (const Ref<AppearancePreset> pasted = CopyPreset::GetCopy(Current, _character->CharacterType)) {
        Current->Items = pasted->Items;
        Current->FaceType = pasted->FaceType;
        OnEdit(Current->Name, Current);
    }
}

void AppearancePresetGroupPanel::UpdateDefault(bool isCurrentDefault) {
    if (!isCurrentDefault) {
        return;
    }
    const AppearancePresets ofType = _character->GetAppearancesByType(Type);
    for (const Ref<AppearancePreset>& preset : ofType) {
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

void AppearancePresetGroupPanel::DeletePreset() {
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
    std::erase(_character->Appearances, Current);
    const AppearancePresets remaining = _character->GetAppearancesByType(Type, false);
    Current = remaining.empty() ? nullptr : remaining.front();
    if (const Ref<PresetToggle> next = FindCurrentPanel()) {
        next->UpdateSelect(Select::SELECT, false);
    } else {
        onSelect();
    }
}

void AppearancePresetPanel::Describe(Describer<AppearancePresetPanel>& d) {
    using Self = AppearancePresetPanel;
    d.Template("UI/PersonEditor/pfAppearancePresetPanelNew@main");
    d.Inject(&Self::_uiService, &Self::_dialogManager, &Self::_userService, &Self::_l10n);
    d.Bind("Content", &Self::_content);
    d.Bind("pfPresetSave", &Self::_presetSave);
    d.Bind("CreateButton", &Self::_createButton);
    d.Bind("CopyButton", &Self::_copyButton);
    d.Bind("PasteButton", &Self::_pasteButton);
    d.Bind("SaveButton", &Self::_saveButton);
    d.OnClick("SaveButton", &Self::OnSaveClick);
    d.OnClick("EditButton", &Self::OnEditClick);
    d.OnClick("DublicateButton", &Self::OnDuplicateClick);
    d.OnClick("DeleteButton", &Self::OnDeleteClick);
    d.OnClick("CreateButton", &Self::OnCreateClick);
    d.OnClick("CopyButton", &Self::CopyPresetButton);
    d.OnClick("PasteButton", &Self::PastePresetButton);
    d.Created(&Self::Init);
}

void AppearancePresetPanel::Init(Ref<Taleon::Character> character, QStringList presetNames,
                                 Ref<SceneObject> characterContainer) {
    _character = std::move(character);
    _presetNames = std::move(presetNames);
    _characterContainer = std::move(characterContainer);
    _presetSave->SetActive(false);
    UpdateSaveButtonVisibility().Forget();
}

Task<> AppearancePresetPanel::LoadPresets() {
    using enum AppearancePresetType;
    if (_character->Hero) {
        bool first = true;
        for (const AppearancePresetType type : {HEAD, HAIR, FACE_SPECIAL}) {
            co_await CreateGroupPanel(type, std::exchange(first, false));
        }
        RebuildLayout().Forget();
    } else {
        co_await CreateGroupPanel(ALL, true);
    }
    UpdateEditButtons();
}

Task<> AppearancePresetPanel::CreateGroupPanel(AppearancePresetType presetType, bool selected) {
    const Ref<AppearancePresetGroupPanel> group =
        co_await _uiService->CreateAsync<AppearancePresetGroupPanel>(_content, presetType, _character, selected);
    group->onSelect.Subscribe(
        this, [this, weak = WeakRef<AppearancePresetGroupPanel>(group)] { OnGroupPanelSelect(weak.Lock()); });
    _panels.push_back(group);
    if (selected) {
        _currentGroupPanel = group;
    }
    co_await group->InitPresets();
}

Ref<AppearancePreset> AppearancePresetPanel::CurrentPreset() const {
    return _currentGroupPanel ? _currentGroupPanel->Current : nullptr;
}

void AppearancePresetPanel::SetCurrentPreset(Ref<AppearancePreset> preset) {
    if (_currentGroupPanel) {
        _currentGroupPanel->Current = std::move(preset);
    }
}

AppearancePresets AppearancePresetPanel::ActivePresets() const {
    AppearancePresets presets;
    for (const Ref<AppearancePresetGroupPanel>& group : _panels) {
        if (group->Current) {
            presets.push_back(group->Current);
        }
    }
    return presets;
}

bool AppearancePresetPanel::PresetIsReleased() const {
    const Ref<AppearancePreset> current = CurrentPreset();
    return current && _presetNames.contains(current->Name);
}

void AppearancePresetPanel::OnGroupPanelSelect(const Ref<AppearancePresetGroupPanel>& panel) {
    _currentGroupPanel = panel;
    for (const Ref<AppearancePresetGroupPanel>& group : _panels) {
        group->UpdateSelected(false);
    }
    for (const Ref<AppearancePresetGroupPanel>& group : _panels) {
        if (group->Type == panel->Type) {
            group->UpdateSelected(true);
        }
    }
    onSelect(panel->Current);
    UpdateEditButtons();
}

void AppearancePresetPanel::UpdateEditButtons() {
    const bool released = PresetIsReleased();
    _copyButton->SetActive(released);
    _pasteButton->SetActive(released);
    const Ref<AppearancePreset> current = CurrentPreset();
    const AppearancePresetType type = current              ? current->Type
                                      : _currentGroupPanel ? _currentGroupPanel->Type
                                                           : AppearancePresetType::ALL;
    _createButton->SetActive(type == AppearancePresetType::ALL || type == AppearancePresetType::HEAD);
}

Task<> AppearancePresetPanel::UpdateSaveButtonVisibility() {
    const bool allowed = co_await _userService->CanSaveCharacterByCM(_character->BookId);
    _saveButton->SetActive(allowed);
}

Task<> AppearancePresetPanel::OnSaveClick() {
    if (onSave && co_await onSave()) {
        ShowNotification().Forget();
    }
}

Task<> AppearancePresetPanel::ShowNotification() {
    _presetSave->SetActive(true);
    co_await Delay(NOTICE_SECONDS, Owner()->DestroyToken());
    if (Owner() && _presetSave) {
        _presetSave->SetActive(false);
    }
}

Task<> AppearancePresetPanel::RebuildLayout() {
    _content->SetActive(false);
    co_await EndOfFrame(Owner()->DestroyToken());
    co_await EndOfFrame(Owner()->DestroyToken());
    _content->SetActive(true);
    _content->ForceLayout();
}

void AppearancePresetPanel::OnEditClick() {
    if (_currentGroupPanel) {
        _currentGroupPanel->EditPreset();
    }
}

Task<> AppearancePresetPanel::OnDuplicateClick() {
    if (_currentGroupPanel) {
        co_await _currentGroupPanel->DuplicatePreset();
        co_await RebuildLayout();
    }
}

void AppearancePresetPanel::OnCreateClick() {
    if (_currentGroupPanel) {
        _currentGroupPanel->CreatePreset(Bind(this, [this] { RebuildLayout().Forget(); }));
    }
}

void AppearancePresetPanel::OnDeleteClick() {
    if (_currentGroupPanel) {
        _currentGroupPanel->DeletePreset();
        RebuildLayout().Forget();
    }
}

void AppearancePresetPanel::CopyPresetButton() {
    if (_currentGroupPanel) {
        _currentGroupPanel->SavePresetCopy();
    }
}

void AppearancePresetPanel::PastePresetButton() {
    if (_currentGroupPanel) {
        _currentGroupPanel->PastePresetCopy();
    }
}

} // namespace Taleon::Editor
