#pragma once

#include "engine/characters/model/Presets.h"

namespace Taleon {

class CharacterDescriptorAccess;

/// Fills the presets of a new character with their starting items.
class PresetBuilder {
public:
    explicit PresetBuilder(Ref<CharacterDescriptorAccess> catalogue) : _catalogue(std::move(catalogue)) {}

    /// Gives `preset` the catalogue's last body, shirt and pants, as far as its type holds them, and returns it.
    Ref<ClothesPreset> GenerateClothes(CharacterType characterType, ClothesPresetType presetType,
                                       Ref<ClothesPreset> preset) const;
    /// A default preset with the built-in hair and face. Throws for a custom character.
    static Ref<AppearancePreset> GenerateAppearancePreset(CharacterType characterType, AppearancePresetType presetType);

private:
    Ref<CharacterDescriptorAccess> _catalogue;
};

} // namespace Taleon
