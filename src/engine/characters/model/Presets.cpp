/*
 * Implements the copying, checked access and JSON output of presets. Both kinds share one JSON
 * helper, while only appearances get a deep copy here.
 */
#include "engine/characters/model/Presets.h"

#include "engine/state/RecordJson.h"

namespace Taleon {
namespace {

JsonValue WithTypeNames(const auto& preset) {
    JsonValue json = WithoutNullTexts(preset);
    // Set after the conversion, so that the enum names stand under these two keys whatever it
    // wrote there.
    json["type"] = JsonRules::ToValue(EnumName(preset.Type));
    json["raceType"] = JsonRules::ToValue(EnumName(preset.RaceType));
    return json;
}

} // namespace

Ref<AppearancePreset> AppearancePreset::Copy() const {
    auto copy = New<AppearancePreset>(*this);
    // Copying the preset copies only the references; without this loop, moving an item in the copy
    // would move it in the original.
    for (auto& [type, item] : copy->Items) {
        item = item->Clone();
    }
    return copy;
}

void AppearancePreset::RemoveItem(AppearanceItemType itemType) {
    // Checked before the removal, so a refused call leaves the preset unchanged.
    if (!AppearanceItemTypeExtensions::IsOptional(itemType)) {
        throw ArgumentException("couldn't remove not optional item: " + EnumName(itemType));
    }
    Items.Remove(itemType);
}

JsonValue AppearancePreset::ToJson() const {
    return WithTypeNames(*this);
}

Ref<ClothesItem> ClothesPreset::RequireItem(ClothesItemType itemType) const {
    if (Ref<ClothesItem> item = FindItem(itemType)) {
        return item;
    }
    throw NullReferenceException("preset " + Name + " has no item " + EnumName(itemType));
}

JsonValue ClothesPreset::ToJson() const {
    return WithTypeNames(*this);
}

} // namespace Taleon
