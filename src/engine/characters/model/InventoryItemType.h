#pragma once

#include "engine/characters/model/PresetTypes.h"

namespace Taleon {

// clang-format off
/// The categories of the in-story wardrobe.
enum class InventoryItemType {
    CLOTHES, HAIR, HEAD, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, DECOR, CUSTOM_BODY,
    ALL_APPEARANCE, ALL_CLOTHES,
};
ENUM_TABLE(InventoryItemType,
    CLOTHES, HAIR, HEAD, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, DECOR, CUSTOM_BODY,
    ALL_APPEARANCE, ALL_CLOTHES)
// clang-format on

namespace InventoryItemTypeUtil {
std::vector<InventoryItemType> GetClothesTypes();
std::vector<InventoryItemType> GetAppearanceTypes();
/// The clothes that the wardrobe panel offers, in its order.
std::vector<InventoryItemType> GetClothesTypesForInventory();
/// Nothing for the presets that the wardrobe does not file.
std::optional<InventoryItemType> FromClothes(ClothesPresetType presetType);
std::optional<InventoryItemType> FromAppearance(AppearancePresetType presetType);
} // namespace InventoryItemTypeUtil

namespace InventoryExtension {
bool IsClothesForInventory(InventoryItemType kind);
bool IsAppearanceForInventory(InventoryItemType kind);
bool IsAccessory(InventoryItemType kind);
bool CanTakeOff(InventoryItemType kind);
/// `CLOTHES` for a kind of appearance.
ClothesPresetType ToClothes(InventoryItemType kind);
/// `ALL` for a kind of clothes.
AppearancePresetType ToAppearance(InventoryItemType kind);
} // namespace InventoryExtension

} // namespace Taleon
