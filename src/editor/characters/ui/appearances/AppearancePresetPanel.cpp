/*
 * Manages the appearance presets of a character on two levels: a group panel holds the presets of
 * one type, and a column of groups owns the buttons. Clicks for editing, copying and pasting reach
 * the column, which forwards them to the selected group. Created and edited presets pass through a
 * modal dialog and return in OnCreate or OnEdit, which update the rows and then raise onSelect.
 * New presets are added directly to the character's Appearances, so the character object is the
 * shared state.
 */
#include "editor/characters/ui/appearances/AppearancePresetPanel.h"
#include "editor/characters/png/ExportPngDialog.h"

#include "editor/characters/ui/common/CopyPreset.h"
#include "editor/characters/ui/common/PresetDialogs.h"
#include "editor/characters/ui/common/PresetGroupPanelImpl.h"

namespace Taleon::Editor {

// These pair with the extern template declarations in the header, which keep other translation
// units from instantiating the same classes. Without them those units would have no definitions to
// link against.
template class PresetGroupPanel<AppearanceKind>;
template class PresetColumn<AppearancePresetGroupPanel>;

void AppearancePresetGroupPanel::Describe(Describer<AppearancePresetGroupPanel>& d) {
    using Self = AppearancePresetGroupPanel;
    d.Template("UI/PersonEditor/pfAppearancePresetGroupPanel@main");
    d.Inject(&Self::_uiService, &Self::_l10n, &Self::_dialogManager, &Self::_resourceService);
    d.Bind(&Self::_toggleGroup);
    d.Created(&Self::Init);
}

Task<> AppearancePresetGroupPanel::InitPresets() {
    co_await ShowPresets(_character->GetAppearancesByType(Type, false));
}

// Nothing joins the character here: the preset exists only for the dialog until its save callback
// runs OnCreate.
void AppearancePresetGroupPanel::CreatePreset(Action<> onDone) {
    // Without a current preset the new one takes the group's type and no items; either way its items are its own.
    const auto preset = Current ? Current->Copy() : New<AppearancePreset>();
    preset->Type = Current ? Current->Type : Type;
    // The copy drops the default flag, the race binding and the face type of its source. Copying a
    // default preset therefore gives a non-default one, and the default moves only if the saved
    // preset asks for it.
    preset->Default = false;
    preset->RaceType = RaceType::NONE;
    preset->RaceDependent = false;
    preset->FaceType = FaceType();
    preset->Name = NewPresetName();
    // onDone is captured by value because the dialog calls back after this method has returned.
    const auto onSave = Bind(this, [this, onDone](Ref<AppearancePreset> saved) { OnCreate(saved, onDone).Forget(); });
    _dialogManager->ShowModal<AppearancePresetDialog>(preset, _character->Hero, GetPresetNames(false),
                                                      Action<Ref<AppearancePreset>>(onSave), _character->CharacterType,
                                                      false);
}

Task<> AppearancePresetGroupPanel::OnCreate(Ref<AppearancePreset> preset, Action<> onDone) {
    _character->Appearances.push_back(preset);
    // Current is replaced before onSelect is raised, so listeners find the new preset already in
    // place.
    Current = preset;
    UpdateDefault(preset->Default);
    // Clearing the rows has to precede AddPreset; done afterwards, it would clear the new row as
    // well.
    SetAllRows(PresetToggle::SelectType::NONE);
    co_await AddPreset(preset, true, true);
    if (onDone) {
        onDone();
    }
    onSelect();
}

void AppearancePresetGroupPanel::EditPreset() {
    if (!Current) {
        return;
    }
    // The name is copied before the dialog opens because UpdateRow finds the row by its old name.
    // After a rename from "A" to "B", the row is looked up as "A" while Current->Name is already
    // "B".
    const QString oldName = Current->Name;
    const auto onSave = Bind(this, [this, oldName](Ref<AppearancePreset> saved) { OnEdit(oldName, saved); });
    _dialogManager->ShowModal<AppearancePresetDialog>(Current, _character->Hero, GetPresetNames(true),
                                                      Action<Ref<AppearancePreset>>(onSave), _character->CharacterType,
                                                      true);
}

void AppearancePresetGroupPanel::OnEdit(const QString& oldName, Ref<AppearancePreset> preset) {
    // UpdateRow receives only the old name, so the edited preset must already be in Current when
    // it runs.
    Current = std::move(preset);
    UpdateRow(oldName);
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
        // Only the items and the face type are taken over. Name, type, race and default flag stay
        // those of the current preset, so OnEdit can be given the present name as the old one.
        // When GetCopy returns null, nothing changes.
        Current->Items = pasted->Items;
        Current->FaceType = pasted->FaceType;
        OnEdit(Current->Name, Current);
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
    d.OnClick("PngButton", &Self::OnPngClick);
    d.Created(&Self::Init);
}

void AppearancePresetPanel::OnPngClick() {
    const Ref<AppearancePreset> preset = CurrentPreset();
    // The emotion is copied so that the set-up callback needs no access to this panel. Without a
    // preset the dialog gets an empty name, and without a character book id 0.
    const ViewEmotionType emotion = CurrentEmotion;
    _dialogManager.Require()->ShowModal<ExportPngDialog>(
        _characterContainer, preset ? preset->Name : QString(), false, _character ? _character->BookId : 0,
        ExportPngDialog::SetUp([emotion](Ref<ExportPngDialog> dialog) { dialog->SetEmotionType(emotion); }));
}

void AppearancePresetPanel::Init(Ref<Taleon::Character> character, QStringList presetNames,
                                 Ref<SceneObject> characterContainer) {
    _presetNames = std::move(presetNames);
    InitColumn(std::move(character), std::move(characterContainer));
}

Task<> AppearancePresetPanel::LoadPresets() {
    using enum AppearancePresetType;
    co_await LoadGroups({HEAD, HAIR, FACE_SPECIAL});
}

bool AppearancePresetPanel::PresetIsReleased() const {
    const Ref<AppearancePreset> current = CurrentPreset();
    // Presets are matched by name alone, against the list handed over in Init. Renaming a released
    // preset to a name outside that list makes it count as unreleased, and a later release is not
    // noticed. No current preset means false.
    return current && _presetNames.contains(current->Name);
}

void AppearancePresetPanel::UpdateEditButtons() {
    const bool released = PresetIsReleased();
    _copyButton->SetActive(released);
    _pasteButton->SetActive(released);
    const Ref<AppearancePreset> current = CurrentPreset();
    // The type comes from the current preset, else from the selected group, else it is ALL. An
    // empty hair group gives HAIR and hides the create button; with no group and no preset, ALL
    // shows it.
    const AppearancePresetType type = current              ? current->Type
                                      : _currentGroupPanel ? _currentGroupPanel->Type
                                                           : AppearancePresetType::ALL;
    _createButton->SetActive(type == AppearancePresetType::ALL || type == AppearancePresetType::HEAD);
}

void AppearancePresetPanel::OnEditClick() {
    // No group may be selected yet, in which case the click is ignored. The group makes its own
    // check for a current preset.
    if (_currentGroupPanel) {
        _currentGroupPanel->EditPreset();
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
