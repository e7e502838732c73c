#pragma once

#include "core/ioc/Injection.h"
#include "engine/characters/model/Character.h"

namespace Taleon {

class CharacterDescriptorAccess;

/// Gives a new character its first presets, so that it can be stored and dressed at once: a custom character a model
/// drawn at random, anybody else one default preset of each type that the hero or a side character has.
/// Throws when the catalogue has nothing to choose from.
class CharacterGenerateService : public Object {
public:
    static void Describe(Injections<CharacterGenerateService>& d);

    /// A new character of that type, with no id, name or book.
    Ref<Character> Generate(CharacterType type) const;
    /// Replaces the character's presets.
    void GenerateIn(Character& character) const;
    void GenerateCustom(Character& character) const;

    ClothesPresets GenerateClothesPresets(CharacterType type, bool hero) const;
    static AppearancePresets GenerateAppearancePresets(CharacterType characterType, bool hero);
    /// A preset that is not default has no name yet.
    Ref<ClothesPreset> GenerateClothesPreset(CharacterType characterType, ClothesPresetType presetType,
                                             bool isDefault) const;

private:
    Ref<CharacterDescriptorAccess> _descriptorAccess;
};

} // namespace Taleon
