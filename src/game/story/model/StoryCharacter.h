#pragma once

#include "engine/characters/model/Character.h"
#include "engine/state/StoryState.h"

namespace Taleon {

/// A character of the book together with what the story has done to it; works out the presets that it wears.
/// A preset in the state that the character does not have is passed over.
struct StoryCharacter {
    Ref<Taleon::Character> Character;
    Ref<CharacterState> State;

    ClothesPresets GetDefaultClothes(RaceType race) const { return Character->GetDefaultClothes(race); }
    /// The defaults, with the state's clothes over them.
    ClothesPresets GetClothes(RaceType race) const;
    /// The race's variant, or else the preset of that plain name; null without either.
    Ref<ClothesPreset> GetClothesPreset(const QString& name, RaceType race) const;

    /// The defaults, with the state's appearance over them.
    AppearancePresets GetDefaultAppearance(RaceType race) const;
    /// Where the character has race variants, only the variant counts.
    Ref<AppearancePreset> GetAppearancePreset(const QString& name, RaceType race) const;
    /// The named look, with the state's appearance over it.
    AppearancePresets GetAppearance(const QString& name) const;

    /// These give only what the state names.
    AppearancePresets GetOverridedAppearance() const { return WithStateAppearance({}, RaceType::NONE); }
    ClothesPresets GetStateClothes() const { return WithStateClothes({}, RaceType::NONE); }

private:
    QString VariantName(const QString& name, RaceType race) const;
    ClothesPresets WithStateClothes(const ClothesPresets& base, RaceType race) const;
    AppearancePresets WithStateAppearance(const AppearancePresets& base, RaceType race) const;
};

} // namespace Taleon
