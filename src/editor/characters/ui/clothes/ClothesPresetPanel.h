#pragma once

#include "editor/characters/ui/common/PresetGroupPanel.h"
#include "engine/characters/model/Character.h"

namespace Taleon {
class CharacterDescriptorAccess;
class CharacterGenerateService;
} // namespace Taleon

namespace Taleon::Editor {

/// The clothes of a character, for the preset panels.
using ClothesKind = PresetKind<ClothesPreset, &Taleon::Character::Clothes, &Taleon::Character::GetClothesByType,
                               &Taleon::Character::FindClothes, &ClothesPresetTypeExtensions::GetIcon>;

/// The clothes presets of one type. A group left empty gets a generated default preset, and a preset whose body type
/// changes gets the items of its new body.
class ClothesPresetGroupPanel final : public PresetGroupPanel<ClothesKind> {
public:
    static void Describe(Describer<ClothesPresetGroupPanel>& d);

    Task<> InitPresets();
    /// Hands a new layout to `onDone` once done; a preset dialog closed without saving does nothing.
    void CreatePreset(Action<> onDone);
    void EditPreset(CharacterType characterType);

private:
    Task<> OnCreate(Ref<ClothesPreset> preset, Action<> onDone);
    void OnEdit(const QString& oldName, Ref<ClothesPreset> preset);
    Ref<ClothesPreset> GenerateClothes(Ref<ClothesPreset> preset) const;

    Ref<CharacterGenerateService> _generateService;
    Ref<CharacterDescriptorAccess> _descriptorAccess;
    BodyType _oldBodyType = BodyType::CUSTOM;
};

/// The clothes editor's column of preset groups; only an administrator edits or deletes a preset.
class ClothesPresetPanel final : public PresetColumn<ClothesPresetGroupPanel> {
public:
    static void Describe(Describer<ClothesPresetPanel>& d);
    void Init(Ref<Taleon::Character> character, QStringList presetNames, Ref<SceneObject> characterContainer);
    Task<> LoadPresets();

private:
    void UpdateEditButtons() override;
    void OnEditClick();
    void OnPngClick();

    Ref<SceneObject> _editButton;
    Ref<SceneObject> _deleteButton;
};

extern template class PresetGroupPanel<ClothesKind>;
extern template class PresetColumn<ClothesPresetGroupPanel>;

} // namespace Taleon::Editor
