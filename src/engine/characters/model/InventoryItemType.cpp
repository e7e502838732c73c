/*
 * Maps wardrobe categories to preset types and back through two constant tables, one for clothes
 * and one for appearance. The lists of kinds and the conversions in both directions are read from
 * these tables, so a new pair is entered once. The panel's list of clothes and the accessory range
 * are kept apart from them and need their own update.
 */
#include "engine/characters/model/InventoryItemType.h"

namespace Taleon {
namespace {

using enum InventoryItemType;

template <class PresetType>
struct Filing {
    InventoryItemType Kind;
    PresetType Preset;
};

// `ClothesPresetType::BODY` has no row, so `FromClothes` returns nothing for it.
constexpr Filing<ClothesPresetType> CLOTHES_FILINGS[] = {
    {CLOTHES, ClothesPresetType::CLOTHES},
    {GLASSES, ClothesPresetType::GLASSES},
    {HAT, ClothesPresetType::HAT},
    {COULOMB, ClothesPresetType::COULOMB},
    {BAG, ClothesPresetType::BAG},
    {EARRING, ClothesPresetType::EARRING},
    {BRACELET, ClothesPresetType::BRACELET},
    {RING, ClothesPresetType::RING},
    {TATTOO, ClothesPresetType::TATTOO},
    {DECOR, ClothesPresetType::DECOR},
    {CUSTOM_BODY, ClothesPresetType::CUSTOM_BODY},
    {ALL_CLOTHES, ClothesPresetType::ALL},
};

// `FACE_SPECIAL` has no row, so `FromAppearance` returns nothing for it.
constexpr Filing<AppearancePresetType> APPEARANCE_FILINGS[] = {
    {HAIR, AppearancePresetType::HAIR},
    {HEAD, AppearancePresetType::HEAD},
    {ALL_APPEARANCE, AppearancePresetType::ALL},
};

std::vector<InventoryItemType> KindsOf(const auto& filings) {
    std::vector<InventoryItemType> kinds;
    for (const auto& filing : filings) {
        kinds.push_back(filing.Kind);
    }
    return kinds;
}

template <class PresetType>
std::optional<InventoryItemType> KindOf(const auto& filings, PresetType preset) {
    // A linear search by the `Preset` member; the first match wins, so each preset type should
    // stand in one row only.
    const auto* found = std::ranges::find(filings, preset, &Filing<PresetType>::Preset);
    return found == std::end(filings) ? std::nullopt : std::optional(found->Kind);
}

template <class PresetType>
PresetType PresetOf(const auto& filings, InventoryItemType kind, PresetType fallback) {
    const auto* found = std::ranges::find(filings, kind, &Filing<PresetType>::Kind);
    return found == std::end(filings) ? fallback : found->Preset;
}

} // namespace

std::vector<InventoryItemType> InventoryItemTypeUtil::GetClothesTypes() {
    return KindsOf(CLOTHES_FILINGS);
}

std::vector<InventoryItemType> InventoryItemTypeUtil::GetAppearanceTypes() {
    return KindsOf(APPEARANCE_FILINGS);
}

std::vector<InventoryItemType> InventoryItemTypeUtil::GetClothesTypesForInventory() {
    // `CUSTOM_BODY` is left out here although the table files it: `IsClothesForInventory` is false
    // for it, yet `ToClothes` still converts it.
    return {CLOTHES, BAG, BRACELET, COULOMB, EARRING, GLASSES, HAT, RING, TATTOO, DECOR, ALL_CLOTHES};
}

std::optional<InventoryItemType> InventoryItemTypeUtil::FromClothes(ClothesPresetType presetType) {
    return KindOf(CLOTHES_FILINGS, presetType);
}

std::optional<InventoryItemType> InventoryItemTypeUtil::FromAppearance(AppearancePresetType presetType) {
    return KindOf(APPEARANCE_FILINGS, presetType);
}

bool InventoryExtension::IsClothesForInventory(InventoryItemType kind) {
    return std::ranges::count(InventoryItemTypeUtil::GetClothesTypesForInventory(), kind) > 0;
}

bool InventoryExtension::IsAppearanceForInventory(InventoryItemType kind) {
    return std::ranges::count(InventoryItemTypeUtil::GetAppearanceTypes(), kind) > 0;
}

bool InventoryExtension::IsAccessory(InventoryItemType kind) {
    // Relies on the declaration order of the enum, where the nine accessories run from `GLASSES`
    // to `DECOR`. A kind inserted between them becomes an accessory that can be taken off.
    return kind >= GLASSES && kind <= DECOR;
}

bool InventoryExtension::CanTakeOff(InventoryItemType kind) {
    return IsAccessory(kind);
}

ClothesPresetType InventoryExtension::ToClothes(InventoryItemType kind) {
    return PresetOf(CLOTHES_FILINGS, kind, ClothesPresetType::CLOTHES);
}

AppearancePresetType InventoryExtension::ToAppearance(InventoryItemType kind) {
    // `ALL` is also the proper answer for `ALL_APPEARANCE`, so the result alone does not tell a
    // match from the fallback; `IsAppearanceForInventory` does.
    return PresetOf(APPEARANCE_FILINGS, kind, AppearancePresetType::ALL);
}

} // namespace Taleon
