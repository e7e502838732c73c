/*
 * Fills the clothes editor's left column and keeps its preset groups in step with the character's
 * own list of clothes. The column loads one group per preset type and passes button clicks to the
 * current group. The group creates and edits presets through a dialog, whose save callback
 * continues in OnCreate or OnEdit. Both bring the rows and the items up to date before onSelect
 * tells the listeners, so these find a finished preset.
 */
#include "editor/characters/ui/clothes/ClothesPresetPanel.h"
#include "editor/characters/png/ExportPngDialog.h"

#include "editor/characters/ui/common/PresetDialogs.h"
#include "editor/characters/ui/common/PresetGroupPanelImpl.h"
#include "engine/characters/service/CharacterGenerateService.h"
#include "engine/characters/service/PresetBuilder.h"

namespace Taleon::Editor {

// The header declares these two instantiations extern, so files that include it rely on the code
// generated here. The template bodies come from PresetGroupPanelImpl.h, included above.
template class PresetGroupPanel<ClothesKind>;
template class PresetColumn<ClothesPresetGroupPanel>;

void ClothesPresetGroupPanel::Describe(Describer<ClothesPresetGroupPanel>& d) {
    using Self = ClothesPresetGroupPanel;
    d.Template("UI/PersonEditor/pfClothesPresetGroupPanel@main");
    d.Inject(&Self::_uiService, &Self::_l10n, &Self::_dialogManager, &Self::_resourceService, &Self::_generateService,
             &Self::_descriptorAccess);
    d.Bind(&Self::_toggleGroup);
    d.Created(&Self::Init);
}

Task<> ClothesPresetGroupPanel::InitPresets() {
    ClothesPresets presets = _character->GetClothesByType(Type, false);
    if (presets.empty()) {
        // The generated preset goes into the character as well as into the local list: the first
        // makes it part of what is saved, the second makes ShowPresets give it a row.
        const Ref<ClothesPreset> created =
            _generateService->GenerateClothesPreset(_character->CharacterType, Type, true);
        _character->Clothes.push_back(created);
        presets.push_back(created);
    }
    co_await ShowPresets(presets);
}

void ClothesPresetGroupPanel::CreatePreset(Action<> onDone) {
    const QString proposal = NewPresetName();
    // Not yet part of the character: the preset is added in OnCreate, once the dialog has called
    // back.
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
    // The other rows are cleared before the new one is added, so that the new row alone ends up
    // marked.
    SetAllRows(PresetToggle::SelectType::NONE);
    co_await AddPreset(preset, true, true);
    UpdateDefault(Current->Default);
    // The items are generated before onSelect, because its listeners draw the preset; the other
    // way round they would be told of a preset still without its clothes.
    PresetBuilder(_descriptorAccess).GenerateClothes(_character->CharacterType, Type, preset);
    onSelect();
    if (onDone) {
        onDone();
    }
}

void ClothesPresetGroupPanel::EditPreset(CharacterType characterType) {
    if (!Current) {
        return;
    }
    // Name and body type are noted before the dialog opens, as the saved preset can come back with
    // both changed. The name is needed to find the row, the body type to decide whether the items
    // still fit.
    const QString oldName = Current->Name;
    _oldBodyType = Current->BodyType;
    const auto onSave = Bind(this, [this, oldName](Ref<ClothesPreset> saved) { OnEdit(oldName, saved); });
    _dialogManager->ShowModal<ClothesPresetDialog>(Current, _character->Hero, GetPresetNames(true),
                                                   Action<Ref<ClothesPreset>>(onSave), true, characterType);
}

void ClothesPresetGroupPanel::OnEdit(const QString& oldName, Ref<ClothesPreset> preset) {
    Current = std::move(preset);
    // The row is still known by the former name. If "Casual" was renamed to "Evening", it has to
    // be looked up as "Casual".
    UpdateRow(oldName);
    UpdateDefault(Current->Default);
    Current = GenerateClothes(Current);
    onSelect();
}

Ref<ClothesPreset> ClothesPresetGroupPanel::GenerateClothes(Ref<ClothesPreset> preset) const {
    // With an unchanged body the items stay as they were. A change to CUSTOM leaves the preset
    // empty, and a change to any other body empties it and has PresetBuilder fill it again. The
    // clearing acts on the passed preset itself, not on a copy.
    if (preset->BodyType == _oldBodyType) {
        return preset;
    }
    preset->Items.Clear();
    if (preset->BodyType == BodyType::CUSTOM) {
        return preset;
    }
    return PresetBuilder(_descriptorAccess).GenerateClothes(_character->CharacterType, Type, preset);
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
    d.OnClick("PngButton", &Self::OnPngClick);
    d.Created(&Self::Init);
}

void ClothesPresetPanel::OnPngClick() {
    const Ref<ClothesPreset> preset = CurrentPreset();
    // The export opens even without a chosen preset or a character; the name and the book id then
    // fall back to an empty string and 0.
    _dialogManager.Require()->ShowModal<ExportPngDialog>(_characterContainer, preset ? preset->Name : QString(), false,
                                                         _character ? _character->BookId : 0, ExportPngDialog::SetUp());
}

void ClothesPresetPanel::Init(Ref<Taleon::Character> character, QStringList, Ref<SceneObject> characterContainer) {
    InitColumn(std::move(character), std::move(characterContainer));
}

Task<> ClothesPresetPanel::LoadPresets() {
    using enum ClothesPresetType;
    // A preset type gets a group only if it is listed here, so a new ClothesPresetType has to be
    // added by hand. ALL is left out.
    co_await LoadGroups({CLOTHES, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, DECOR, CUSTOM_BODY});
}

void ClothesPresetPanel::UpdateEditButtons() {
    // The role is read at each call, so a changed role shows the next time the buttons are
    // updated.
    const bool admin = _userService->Current().Role == UserRole::ADMIN;
    _editButton->SetActive(admin);
    _deleteButton->SetActive(admin);
}

void ClothesPresetPanel::OnEditClick() {
    // EditPreset has its own check for a group in which no preset is chosen.
    if (_currentGroupPanel) {
        _currentGroupPanel->EditPreset(_character->CharacterType);
    }
}

} // namespace Taleon::Editor
