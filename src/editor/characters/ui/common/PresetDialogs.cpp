/*
 * Edits the name, default flag and race of a preset, with one form for clothes and one for
 * appearance. Each Init keeps the preset and gives Open plain values, from which Open fills the
 * controls and then takes the baseline for the question on closing. OnSave checks the name and
 * hands the choices to Apply, which first writes them to the preset. The appearance form can also
 * copy and paste a look through CopyPreset, which leaves name, flags and race alone.
 */
#include "editor/characters/ui/common/PresetDialogs.h"

#include "editor/base/dialogs/Alert.h"
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/ui/common/CopyPreset.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void PresetDialog::Describe(Describer<PresetDialog>& d) {
    using Self = PresetDialog;
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("NameInput", &Self::_nameInput);
    d.Bind("DefaultCheckBox", &Self::_defaultCheckBox);
    d.Bind("SaveButton", &Self::_saveButton);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("TypeDropdown", &Self::_typeDropdown);
    d.Bind("RaceCheckBox", &Self::_raceCheckBox);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnClick("SaveButton", &Self::OnSave);
}

void PresetDialog::Open(const Shown& preset, bool hero, QStringList names, bool isEdit) {
    _names = std::move(names);
    _titleText->RenderText(_l10n->Message(isEdit ? EDIT_TITLE : CREATE_TITLE));
    _nameInput->SetText(preset.Name);
    _nameInput->OnTextValueChanged.Subscribe(this, &PresetDialog::OnValueChanged);
    // Called by hand to give the save button its first state from the name just filled in.
    OnValueChanged(_nameInput->Text());
    _defaultCheckBox->SetIsOnWithoutNotify(preset.Default);
    // A preset that is already the default cannot be unticked here; another one can be ticked.
    _defaultCheckBox->SetInteractable(!preset.Default);
    _typeDropdown->AddOptions(DropdownUtils::ConvertToOptions(RaceTypeUtils::GetNames(), *_l10n));
    // The race's number serves as the index, so the options have to stand in the order of the
    // enum, counted from 0.
    _typeDropdown->SetValueIndex(int(preset.Race));
    // A type that does not depend on race never starts with the list shown. Otherwise a hero sees
    // it at once, and another character only if the preset is already tied to a race.
    _typeDropdown->Owner()->SetActive(preset.TypeIsRaceDependent && (hero || preset.RaceDependent));
    _raceCheckBox->Owner()->SetActive(!hero);
    _raceCheckBox->SetIsOnWithoutNotify(preset.RaceDependent);
    // Subscribed after the filling, so that showing the stored race does not rewrite the name
    // through OnRaceChanged.
    _raceCheckBox->OnValueChanged.Subscribe(this, &PresetDialog::OnRaceToggleChanged);
    _typeDropdown->OnDropdownValueChanged.Subscribe(this, &PresetDialog::OnRaceChanged);
    // Comes last: a baseline taken before the controls are filled would make an untouched dialog
    // count as changed.
    _shown = ShownForm(Owner());
}

void PresetDialog::OnValueChanged(const QString& text) {
    // Blanks alone leave the button enabled; OnSave trims them.
    _saveButton->SetInteractable(!text.isEmpty());
}

void PresetDialog::OnRaceToggleChanged(bool ticked) {
    _typeDropdown->Owner()->SetActive(ticked);
}

void PresetDialog::OnRaceChanged(int, const QString& key) {
    const RaceType race = RaceTypeUtils::Parse(key);
    // The old race code is taken off before the new one is added, so that switching twice does not
    // pile up codes.
    _nameInput->SetText(GetNameWithoutPostfix(_nameInput->Text()) + RaceTypeExtensions::GetCode(race));
}

QString PresetDialog::GetNameWithoutPostfix(const QString& name) {
    return CharacterEditing::GetNameWithoutPostfix(name);
}

RaceType PresetDialog::SelectedRace() const {
    // An empty list value means no race and is not parsed.
    return _typeDropdown->Value().isEmpty() ? RaceType::NONE : RaceTypeUtils::Parse(_typeDropdown->Value());
}

void PresetDialog::OnSave() {
    const RaceType race = SelectedRace();
    const QString name = GetNameWithoutPostfix(_nameInput->Text().trimmed()) + RaceTypeExtensions::GetCode(race);
    if (name.isEmpty()) {
        // No list could select a preset without a name.
        _dialogManager->ShowModal<Alert>(_l10n->Message("#presetNameEmpty"), Action<>());
        return;
    }
    // Compared in the final form, with the race code, and with regard to case: "Look" and "look"
    // are two names.
    if (_names.contains(name)) {
        _dialogManager->ShowModal<Alert>(_l10n->Message("#presetDuplicate"), Action<>());
        return;
    }
    // Open shows the box only for characters that are no heroes, so its visibility tells the two
    // apart here.
    const bool raceShown = _raceCheckBox->Owner()->IsActiveSelf();
    const bool raceTicked = _raceCheckBox->IsOn();
    // A visible box without a tick drops the race, whatever the list still holds. For a hero the
    // box is hidden, and the race from the list stays.
    Apply(name, _defaultCheckBox->IsOn(), raceTicked, raceShown && !raceTicked ? RaceType::NONE : race);
}

void PresetDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change(), Action<>(Bind(this, [this] { Close(); })));
}

void PresetDialog::Close() {
    _dialogManager->Hide(Owner());
}

void ClothesPresetDialog::Describe(Describer<ClothesPresetDialog>& d) {
    d.Template("UI/PersonEditor/pfClothesPresetDialog@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Base<PresetDialog>();
    d.Created(&ClothesPresetDialog::Init);
}

void ClothesPresetDialog::Init(Ref<ClothesPreset> preset, bool hero, QStringList names,
                               Action<Ref<ClothesPreset>> onSave, bool isEdit, CharacterType) {
    _preset = std::move(preset);
    _onSave = std::move(onSave);
    // The controls work on these values, so closing without saving leaves the preset as it was.
    Open({_preset->Name, _preset->Default, _preset->RaceType, _preset->RaceDependent,
          ClothesPresetTypeExtensions::IsRaceDependent(_preset->Type)},
         hero, std::move(names), isEdit);
}

void ClothesPresetDialog::Apply(const QString& name, bool isDefault, bool raceDependent, RaceType race) {
    _preset->Name = name;
    _preset->Default = isDefault;
    _preset->RaceDependent = raceDependent;
    _preset->RaceType = race;
    // Saving here makes the body type custom, whatever it was before.
    _preset->BodyType = BodyType::CUSTOM;
    if (_onSave) {
        // The preset was changed in place, so the callback receives the same object that Init was
        // given.
        _onSave(_preset);
    }
    Close();
}

void AppearancePresetDialog::Describe(Describer<AppearancePresetDialog>& d) {
    using Self = AppearancePresetDialog;
    d.Template("UI/PersonEditor/pfAppearancePresetDialog@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Base<PresetDialog>();
    d.Bind("CopyButton", &Self::_copyButton);
    d.OnClick("CopyButton", &Self::OnCopyClick);
    d.OnClick("PasteButton", &Self::OnPasteClick);
    d.Created(&Self::Init);
}

void AppearancePresetDialog::Init(Ref<AppearancePreset> preset, bool hero, QStringList names,
                                  Action<Ref<AppearancePreset>> onSave, CharacterType characterType, bool isEdit) {
    _preset = std::move(preset);
    _onSave = std::move(onSave);
    _characterType = characterType;
    Open({_preset->Name, _preset->Default, _preset->RaceType, _preset->RaceDependent,
          AppearancePresetTypeExtensions::IsRaceDependent(_preset->Type)},
         hero, std::move(names), isEdit);
    // Copying is offered only for an existing preset; the paste button is not limited in this way.
    _copyButton->Owner()->SetActive(isEdit);
}

void AppearancePresetDialog::Apply(const QString& name, bool isDefault, bool raceDependent, RaceType race) {
    _preset->Name = name;
    _preset->Default = isDefault;
    _preset->RaceDependent = raceDependent;
    _preset->RaceType = race;
    _preset->FaceType = FaceType::CUSTOM_FACE;
    if (_onSave) {
        _onSave(_preset);
    }
    Close();
}

void AppearancePresetDialog::OnCopyClick() {
    // Takes the preset as it stands, without what was typed but not saved. Its name is of no
    // matter, since GetCopy uses that of the target.
    CopyPreset::SaveCopy(*_preset, _characterType);
    Close();
}

void AppearancePresetDialog::OnPasteClick() {
    // Null when nothing was copied or the types differ; the preset then stays unchanged, nothing
    // is reported, and the dialog closes all the same.
    if (const Ref<AppearancePreset> pasted = CopyPreset::GetCopy(_preset, _characterType)) {
        // `pasted` is a copy made for this call, so its items can be taken over without tying the
        // preset to the stored look.
        _preset->Items = pasted->Items;
        _preset->FaceType = pasted->FaceType;
        if (_onSave) {
            // Reported at once, without OnSave: a name or tick changed in the form is not taken
            // over by a paste.
            _onSave(_preset);
        }
    }
    Close();
}

} // namespace Taleon::Editor
