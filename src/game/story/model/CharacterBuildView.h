#pragma once

#include "engine/characters/model/CharacterEnums.h"

namespace Taleon {

/// Asks for a character's avatar with one appearance or clothes preset put on.
struct CharacterBuildView {
    QString CharacterName;
    EmotionType Emotion{};
    AppearancePresetType AppearanceType{};
    QString AppearanceName;
    ClothesPresetType ClothesType{};
    QString ClothesName;
    bool OnlyAccessories = false;
};

} // namespace Taleon
