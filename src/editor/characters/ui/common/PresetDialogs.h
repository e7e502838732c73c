#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "engine/characters/model/Presets.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

/// The name, default flag and race of one preset, written into the opener's preset only on saving. A name that is
/// taken, or that would be empty, is refused.
class PresetDialog : public Component {
public:
    static constexpr auto EDIT_TITLE = "#presetEditTitle";
    static constexpr auto CREATE_TITLE = "#presetCreateTitle";

    static void Describe(Describer<PresetDialog>& d);
    /// Asks first when the name was typed in.
    void OnCloseClick();
    void Close();
    static QString GetNameWithoutPostfix(const QString& name);

protected:
    struct Shown {
        QString Name;
        bool Default = false;
        RaceType Race = RaceType::NONE;
        bool RaceDependent = false;
        bool TypeIsRaceDependent = false;
    };

    void Open(const Shown& preset, bool hero, QStringList names, bool isEdit);
    /// Writes what was chosen; the forced field of each kind is set by the override.
    virtual void Apply(const QString& name, bool isDefault, bool raceDependent, RaceType race) = 0;

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<Button> _copyButton;
    ShownForm _shown;

private:
    void OnValueChanged(const QString& text);
    void OnRaceToggleChanged(bool ticked);
    void OnRaceChanged(int index, const QString& key);
    void OnSave();
    RaceType SelectedRace() const;

    Ref<TextInput> _nameInput;
    Ref<Toggle> _defaultCheckBox;
    Ref<Button> _saveButton;
    Ref<UILabel> _titleText;
    Ref<Dropdown> _typeDropdown;
    Ref<Toggle> _raceCheckBox;
    QStringList _names;
};

class ClothesPresetDialog final : public PresetDialog {
public:
    static void Describe(Describer<ClothesPresetDialog>& d);
    void Init(Ref<ClothesPreset> preset, bool hero, QStringList names, Action<Ref<ClothesPreset>> onSave, bool isEdit,
              CharacterType characterType);

private:
    void Apply(const QString& name, bool isDefault, bool raceDependent, RaceType race) override;

    Ref<ClothesPreset> _preset;
    Action<Ref<ClothesPreset>> _onSave;
};

/// Also copies a preset's look for pasting elsewhere, and pastes one.
class AppearancePresetDialog final : public PresetDialog {
public:
    static void Describe(Describer<AppearancePresetDialog>& d);
    void Init(Ref<AppearancePreset> preset, bool hero, QStringList names, Action<Ref<AppearancePreset>> onSave,
              CharacterType characterType, bool isEdit);

private:
    void Apply(const QString& name, bool isDefault, bool raceDependent, RaceType race) override;
    void OnCopyClick();
    void OnPasteClick();

    Ref<AppearancePreset> _preset;
    Action<Ref<AppearancePreset>> _onSave;
    CharacterType _characterType = CharacterType::MALE;
};

} // namespace Taleon::Editor
