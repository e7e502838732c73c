#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "engine/characters/model/ViewItemTypes.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

/// One instantiated layer of an appearance.
struct AppearanceViewItem {
    AppearanceViewItemType Type{};
    Ref<SceneObject> Container;
};

struct AppearanceViewModel {
    std::vector<AppearanceViewItem> Items;
};

/// One instantiated layer of clothes.
struct ClothesViewItem {
    ClothesViewItemType Type{};
    Ref<SceneObject> Container;
    bool HideHat = false; ///< For a hat: the hat variants of the hair are hidden, too.
};

struct ClothesViewModel {
    std::vector<ClothesViewItem> Items;

    /// Null when no hat is worn.
    const ClothesViewItem* GetHat() const {
        const auto hat = std::ranges::find(Items, ClothesViewItemType::HAT, &ClothesViewItem::Type);
        return hat == Items.end() ? nullptr : &*hat;
    }
    bool ContainsHat() const { return GetHat() != nullptr; }
};

/// The layers of one character, ready to be put into its container.
struct CharacterViewModel {
    AppearanceViewModel Appearance;
    ClothesViewModel Clothes;
    ViewEmotionType Emotion = ViewEmotionType::NEUTRAL;
    Taleon::BodyType BodyType = Taleon::BodyType::CUSTOM;
    Taleon::CharacterType CharacterType = Taleon::CharacterType::MALE;

    std::optional<QString> CharacterTemplateName() const {
        return CharacterTypeExtensions::GetContainerTemplate(CharacterType, BodyType);
    }
};

} // namespace Taleon
