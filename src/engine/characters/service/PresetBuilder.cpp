/*
 * Chooses the starting items of new presets: clothes by searching the catalogue, appearance from
 * fixed ids for each sex. Both methods put in just the item types that the preset's type holds.
 * Clothes go into a preset that the caller has already set up, while the appearance preset is
 * created here without the catalogue.
 */
#include "engine/characters/service/PresetBuilder.h"

#include "engine/characters/descriptor/CharacterDescriptorAccess.h"

namespace Taleon {
namespace {

// These ids need entries in the catalogue, or the layer builder leaves the item out with a
// warning.
OrderedMap<AppearanceItemType, QString> StartingAppearance(CharacterType characterType) {
    using enum AppearanceItemType;
    switch (characterType) {
    case CharacterType::MALE: return {{HAIR, "mHair147"}, {CUSTOM_FACE, "mCustomFace205"}};
    case CharacterType::FEMALE: return {{HAIR, "fHair52"}, {CUSTOM_FACE, "fCustomFace247"}};
    default: throw KeyNotFoundException("no starting appearance for type: " + EnumName(characterType));
    }
}

} // namespace

// Changes the given preset itself. Its `BodyType` must be set beforehand, since the search uses
// it. Item types that are not generatable keep what the preset already had.
Ref<ClothesPreset> PresetBuilder::GenerateClothes(CharacterType characterType, ClothesPresetType presetType,
                                                  Ref<ClothesPreset> preset) const {
    for (const ClothesItemType itemType : ClothesPresetTypeExtensions::GetItems(presetType)) {
        if (!ClothesItemTypeExtensions::IsGeneratable(itemType)) {
            continue;
        }
        const auto entries = _catalogue->FindClothesItems(characterType, itemType, preset->BodyType);
        if (entries.empty()) {
            // Without a match the slot is emptied, so that no earlier item stays in a preset that
            // is filled again.
            preset->RemoveItem(itemType);
        } else {
            // The last match wins: of the entries a, b and c, the preset gets c.
            preset->PutItem(itemType, New<ClothesItem>(CharactersTabItem{entries.back()->Id}));
        }
    }
    return preset;
}

Ref<AppearancePreset> PresetBuilder::GenerateAppearancePreset(CharacterType characterType,
                                                              AppearancePresetType presetType) {
    auto preset = New<AppearancePreset>();
    preset->Name = AppearancePresetTypeExtensions::GetDefaultName(presetType);
    preset->Type = presetType;
    preset->Default = true;
    preset->FaceType = FaceType::CUSTOM_FACE;

    const std::vector<AppearanceItemType> heldTypes = AppearancePresetTypeExtensions::GetItems(presetType);
    for (const auto& [itemType, id] : StartingAppearance(characterType)) {
        // A preset type that holds hair but no face gets the hair alone; one that holds neither
        // stays without items.
        if (std::ranges::count(heldTypes, itemType) > 0) {
            preset->PutItem(itemType, New<AppearanceItem>(CharactersTabItem{id}));
        }
    }
    return preset;
}

} // namespace Taleon
