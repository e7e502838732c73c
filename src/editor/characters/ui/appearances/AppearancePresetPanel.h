#pragma once

#include "editor/characters/ui/common/PresetGroupPanel.h"
#include "engine/characters/model/Character.h"

namespace Taleon::Editor {

/// The looks of a character, for the preset panels.
using AppearanceKind =
    PresetKind<AppearancePreset, &Taleon::Character::Appearances, &Taleon::Character::GetAppearancesByType,
               &Taleon::Character::FindAppearance, &AppearancePresetTypeExtensions::GetIcon>;

/// The appearance presets of one type. A preset's items and face may be copied and pasted onto another.
class AppearancePresetGroupPanel final : public PresetGroupPanel<AppearanceKind> {
public:
    static void Describe(Describer<AppearancePresetGroupPanel>& d);

    Task<> InitPresets();
    /// Hands a new layout to `onDone` once done; a preset dialog closed without saving does nothing.
    void CreatePreset(Action<> onDone);
    void EditPreset();
    void SavePresetCopy() const;
    void PastePresetCopy();

private:
    Task<> OnCreate(Ref<AppearancePreset> preset, Action<> onDone);
    void OnEdit(const QString& oldName, Ref<AppearancePreset> preset);
};

/// The appearance editor's column of preset groups. Only a released preset is copied or pasted, and a new preset is
/// made only of a head.
class AppearancePresetPanel final : public PresetColumn<AppearancePresetGroupPanel> {
public:
    static void Describe(Describer<AppearancePresetPanel>& d);
    void Init(Ref<Taleon::Character> character, QStringList presetNames, Ref<SceneObject> characterContainer);
    Task<> LoadPresets();

    /// Whether the current preset of the selected group was released under its name.
    bool PresetIsReleased() const;

    ViewEmotionType CurrentEmotion = ViewEmotionType::NEUTRAL;

private:
    void UpdateEditButtons() override;
    void OnEditClick();
    void CopyPresetButton();
    void PastePresetButton();
    void OnPngClick();

    Ref<SceneObject> _createButton;
    Ref<SceneObject> _copyButton;
    Ref<SceneObject> _pasteButton;
    QStringList _presetNames;
};

extern template class PresetGroupPanel<AppearanceKind>;
extern template class PresetColumn<AppearancePresetGroupPanel>;

} // namespace Taleon::Editor
