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

    /// The character as it is now, with nothing put on.
    static CharacterBuildView CurrentLook(QString name, EmotionType emotion = EmotionType::NEUTRAL) {
        return {std::move(name), emotion, AppearancePresetType::ALL, "", ClothesPresetType::ALL, ""};
    }
};

} // namespace Taleon
