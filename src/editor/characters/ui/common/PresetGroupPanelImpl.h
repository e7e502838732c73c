/*
 * Keeps the rows of preset groups, the character's preset lists and the column's current group in
 * step. A click on a row reaches OnPresetSelected, which finds the preset by name, makes it
 * Current and raises the group's onSelect; the column then makes that group current, re-marks the
 * rows and tells its own listeners. The create, duplicate and delete buttons go the other way,
 * into the current group, and the layout is rebuilt afterwards. Rows are matched to presets by
 * name, so a group needs distinct names and a rename has to reach the row through UpdateRow.
 */
#pragma once

// The members of the preset group panel and column, for the files that name a kind and instantiate them.

#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/ui/common/GroupTitles.h"
#include "editor/characters/ui/common/PresetGroupPanel.h"
#include "platform/scene/RectTransform.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {

namespace PresetRows {

inline constexpr float NOTICE_SECONDS = 1.2F;

// An active row is its group's current preset; selected says whether that group is the column's
// current one. With two groups, the first selected, the first's current row gets SELECT, the
// second's gets ACTIVE and the other rows get NONE.
inline PresetToggle::SelectType LookOf(bool active, bool selected) {
    using Select = PresetToggle::SelectType;
    if (!active) {
        return Select::NONE;
    }
    return selected ? Select::SELECT : Select::ACTIVE;
}

} // namespace PresetRows

template <class Kind>
void PresetGroupPanel<Kind>::Init(PresetType type, Ref<Taleon::Character> character, bool selected) {
    Type = type;
    _character = std::move(character);
    _selected = selected;
    Owner()->View().Write("title", GroupTitle(type));
}

// The list is a by-value parameter, so it lives in the coroutine frame while rows are awaited.
// Rows are added one after another, in list order. Without a default preset Current starts as
// null.
template <class Kind>
Task<> PresetGroupPanel<Kind>::ShowPresets(Presets presets) {
    const auto firstDefault = std::ranges::find_if(presets, [](const auto& preset) { return preset->Default; });
    Current = firstDefault == presets.end() ? nullptr : *firstDefault;
    for (const Ref<Preset>& preset : presets) {
        co_await AddPreset(preset, preset == Current, true);
    }
}

template <class Kind>
Task<> PresetGroupPanel<Kind>::AddPreset(Ref<Preset> preset, bool active, bool silent) {
    const Ref<Sprite> icon = co_await _resourceService->LoadSpriteAsync(Kind::Icon(preset->Type));
    const Ref<PresetToggle> row = co_await _uiService->CreateAsync<PresetToggle>(
        Owner(), preset->Name, RaceTypeExtensions::GetCode(preset->RaceType), _toggleGroup, icon);
    row->SetDefault(preset->Default);
    row->OnPresetSelected.Subscribe(this, &PresetGroupPanel::OnPresetSelected);
    row->UpdateSelect(PresetRows::LookOf(active, _selected), silent);
    _panels.push_back(row);
}

template <class Kind>
void PresetGroupPanel<Kind>::OnPresetSelected(const QString& presetName) {
    if (presetName.isEmpty()) {
        return;
    }
    Current = Kind::Find(*_character, Type, presetName);
    onSelect();
}

// Marks are cleared first, so the previous current row doesn't keep its own. Both steps pass
// silent, because the column calls this while handling onSelect.
template <class Kind>
void PresetGroupPanel<Kind>::UpdateSelected(bool selected) {
    using Select = PresetToggle::SelectType;
    _selected = selected;
    SetAllRows(Select::NONE);
    if (const Ref<PresetToggle> row = FindCurrentPanel()) {
        row->UpdateSelect(selected ? Select::SELECT : Select::ACTIVE, true);
    }
}

template <class Kind>
void PresetGroupPanel<Kind>::SetAllRows(PresetToggle::SelectType type) {
    for (const Ref<PresetToggle>& row : _panels) {
        row->UpdateSelect(type, true);
    }
}

template <class Kind>
Ref<PresetToggle> PresetGroupPanel<Kind>::FindCurrentPanel() const {
    if (!Current) {
        return nullptr;
    }
    const auto row =
        std::ranges::find_if(_panels, [this](const auto& it) { return it->PresetName() == Current->Name; });
    return row == _panels.end() ? nullptr : *row;
}

template <class Kind>
QStringList PresetGroupPanel<Kind>::GetPresetNames(bool filterCurrent) const {
    return CharacterEditing::GetPresetNames(*_character,
                                            filterCurrent && Current ? std::optional(Current->Name) : std::nullopt);
}

template <class Kind>
QString PresetGroupPanel<Kind>::NewPresetName() const {
    const bool taken = std::ranges::any_of(Kind::OfType(*_character, Type),
                                           [](const auto& preset) { return preset->Name == NEW_PRESET; });
    return taken ? CharacterEditing::GenerateName(NEW_PRESET, GetPresetNames(false)) : NEW_PRESET;
}

template <class Kind>
Task<> PresetGroupPanel<Kind>::DuplicatePreset() {
    if (!Current) {
        co_return;
    }
    // The copy's items are its own: moving one must leave the source where it was.
    const Ref<Preset> copy = CharacterEditing::CopyOf(*Current);
    copy->Name = CharacterEditing::GenerateName(Current->Name, GetPresetNames(false));
    copy->Default = false;
    // The copy joins the character and becomes Current before the await, so the model is complete
    // while the row loads; onSelect waits until there is a row to mark.
    Kind::All(*_character).push_back(copy);
    Current = copy;
    SetAllRows(PresetToggle::SelectType::NONE);
    co_await AddPreset(copy, true, true);
    onSelect();
}

// Call it after Current has its new name, passing the name it had before: the row still carries
// the old one, so FindCurrentPanel would miss it.
template <class Kind>
void PresetGroupPanel<Kind>::UpdateRow(const QString& oldName) {
    const auto row = std::ranges::find_if(_panels, [&](const auto& it) { return it->PresetName() == oldName; });
    if (row != _panels.end()) {
        (*row)->UpdateName(Current->Name);
        (*row)->UpdateCode(RaceTypeExtensions::GetCode(Current->RaceType));
    }
}

// Keeps one default per race within the type, so other races are left alone. If A and B share a
// race, C has another, and A and C are defaults, making B the default leaves B and C. Passing
// false changes nothing.
template <class Kind>
void PresetGroupPanel<Kind>::UpdateDefault(bool isCurrentDefault) {
    if (!isCurrentDefault) {
        return;
    }
    const Presets ofType = Kind::OfType(*_character, Type);
    for (const Ref<Preset>& preset : ofType) {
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

template <class Kind>
void PresetGroupPanel<Kind>::DeletePreset() {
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
    std::erase(Kind::All(*_character), Current);
    // OfType puts the defaults first, so a default takes over when there is one: deleting B from A
    // (default), B and C makes A current. An empty list leaves Current null.
    const Presets remaining = Kind::OfType(*_character, Type);
    Current = remaining.empty() ? nullptr : remaining.front();
    if (const Ref<PresetToggle> next = FindCurrentPanel()) {
        next->UpdateSelect(PresetToggle::SelectType::SELECT, false);
    } else {
        // There is no row to select, so the event is raised here; the column then passes on null
        // when the group is empty.
        onSelect();
    }
}

template <class Group>
void PresetColumn<Group>::InitColumn(Ref<Taleon::Character> character, Ref<SceneObject> characterContainer) {
    _character = std::move(character);
    _characterContainer = std::move(characterContainer);
    _presetSave->SetActive(false);
    UpdateSaveButtonVisibility().Forget();
}

template <class Group>
Task<> PresetColumn<Group>::LoadGroups(std::vector<PresetType> heroGroups) {
    if (_character->Hero) {
        bool first = true;
        for (const PresetType type : heroGroups) {
            // std::exchange gives true on the first pass and false afterwards: three types get
            // true, false, false.
            co_await CreateGroupPanel(type, std::exchange(first, false));
        }
        RebuildLayout().Forget();
    } else {
        co_await CreateGroupPanel(PresetType::ALL, true);
    }
    UpdateEditButtons();
}

template <class Group>
Task<> PresetColumn<Group>::CreateGroupPanel(PresetType presetType, bool selected) {
    const Ref<Group> group = co_await _uiService->CreateAsync<Group>(_content, presetType, _character, selected);
    // The handler is stored in the group's own event, so a strong Ref to the group would make it
    // keep itself alive. Subscribing before InitPresets means a selection made while loading is
    // heard.
    group->onSelect.Subscribe(this, [this, weak = WeakRef<Group>(group)] { OnGroupPanelSelect(weak.Lock()); });
    _panels.push_back(group);
    if (selected) {
        _currentGroupPanel = group;
    }
    co_await group->InitPresets();
}

template <class Group>
Ref<typename PresetColumn<Group>::Preset> PresetColumn<Group>::CurrentPreset() const {
    return _currentGroupPanel ? _currentGroupPanel->Current : nullptr;
}

// Replaces Current without raising onSelect or re-marking rows; without a current group it does
// nothing.
template <class Group>
void PresetColumn<Group>::SetCurrentPreset(Ref<Preset> preset) {
    if (_currentGroupPanel) {
        _currentGroupPanel->Current = std::move(preset);
    }
}

template <class Group>
PresetColumn<Group>::Presets PresetColumn<Group>::ActivePresets() const {
    Presets presets;
    for (const Ref<Group>& group : _panels) {
        if (group->Current) {
            presets.push_back(group->Current);
        }
    }
    return presets;
}

// The group is made current first, so a listener that asks for CurrentPreset gets the new one.
// Every group then drops to ACTIVE before the one of the matching type is raised to SELECT: a
// click in the second of two groups turns the first's mark to ACTIVE.
template <class Group>
void PresetColumn<Group>::OnGroupPanelSelect(const Ref<Group>& panel) {
    _currentGroupPanel = panel;
    for (const Ref<Group>& group : _panels) {
        group->UpdateSelected(false);
    }
    for (const Ref<Group>& group : _panels) {
        if (group->Type == panel->Type) {
            group->UpdateSelected(true);
        }
    }
    onSelect(panel->Current);
    UpdateEditButtons();
}

template <class Group>
Task<> PresetColumn<Group>::UpdateSaveButtonVisibility() {
    // Hidden until the answer, so that no click is sent that the server would refuse.
    _saveButton->SetActive(false);
    const bool allowed = co_await _userService->CanSaveCharacterByCM(_character->BookId);
    // The button may be gone by the time the answer arrives.
    if (_saveButton) {
        _saveButton->SetActive(allowed);
    }
}

template <class Group>
Task<> PresetColumn<Group>::OnSaveClick() {
    if (onSave && co_await onSave()) {
        ShowNotification().Forget();
    }
}

template <class Group>
Task<> PresetColumn<Group>::ShowNotification() {
    _presetSave->SetActive(true);
    co_await Delay(PresetRows::NOTICE_SECONDS, Owner()->DestroyToken());
    if (Owner() && _presetSave) {
        _presetSave->SetActive(false);
    }
}

template <class Group>
Task<> PresetColumn<Group>::RebuildLayout() {
    // The content stays inactive across two frame ends, and the layout is forced only once it is
    // active again.
    _content->SetActive(false);
    co_await EndOfFrame(Owner()->DestroyToken());
    co_await EndOfFrame(Owner()->DestroyToken());
    _content->SetActive(true);
    _content->ForceLayout();
}

template <class Group>
Task<> PresetColumn<Group>::OnDuplicateClick() {
    if (_currentGroupPanel) {
        co_await _currentGroupPanel->DuplicatePreset();
        co_await RebuildLayout();
    }
}

template <class Group>
void PresetColumn<Group>::OnCreateClick() {
    if (_currentGroupPanel) {
        // The layout is rebuilt when CreatePreset calls back, not when it returns.
        _currentGroupPanel->CreatePreset(Bind(this, [this] { RebuildLayout().Forget(); }));
    }
}

template <class Group>
void PresetColumn<Group>::OnDeleteClick() {
    if (_currentGroupPanel) {
        _currentGroupPanel->DeletePreset();
        RebuildLayout().Forget();
    }
}

} // namespace Taleon::Editor
