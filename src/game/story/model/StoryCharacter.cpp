/*
 * Works out the presets that a character wears by laying the state's choices over a base set, slot
 * by slot. The public getters pick the base, `Override` merges, and the two preset lookups turn a
 * name from the state into a preset, with the race's variant where the character has them.
 */
#include "game/story/model/StoryCharacter.h"

namespace Taleon {
namespace {

/// Each chosen preset takes the place of the base's in its slot, or is appended.
template <class Preset, class Slot, class Find>
std::vector<Ref<Preset>> Override(const std::vector<Ref<Preset>>& base, const OrderedMap<Slot, QString>& chosen,
                                  Find find) {
    OrderedMap<Slot, Ref<Preset>> worn;
    for (const Ref<Preset>& preset : base) {
        // Two base presets of one type share a slot, so the later one counts.
        worn.Set(preset->Type, preset);
    }
    for (const auto& [slot, name] : chosen) {
        // An unknown name leaves the base preset in its slot, or the slot absent.
        if (const Ref<Preset> preset = find(name)) {
            worn.Set(slot, preset);
        }
    }
    return worn.Values();
}

} // namespace

ClothesPresets StoryCharacter::GetClothes(RaceType race) const {
    return WithStateClothes(GetDefaultClothes(race), race);
}

Ref<ClothesPreset> StoryCharacter::GetClothesPreset(const QString& name, RaceType race) const {
    // Without a race, or for a character without race variants, both lookups search for the same
    // name.
    const Ref<ClothesPreset> variant = Character->FindClothes(VariantName(name, race));
    return variant ? variant : Character->FindClothes(name);
}

AppearancePresets StoryCharacter::GetDefaultAppearance(RaceType race) const {
    return WithStateAppearance(Character->GetDefaultAppearances(race), race);
}

Ref<AppearancePreset> StoryCharacter::GetAppearancePreset(const QString& name, RaceType race) const {
    // There is no second try with the plain name, so a missing variant leaves the default look in
    // its slot.
    return Character->FindAppearance(VariantName(name, race));
}

AppearancePresets StoryCharacter::GetAppearance(const QString& name) const {
    return WithStateAppearance(Character->GetAppearances(name), RaceType::NONE);
}

QString StoryCharacter::VariantName(const QString& name, RaceType race) const {
    return race != RaceType::NONE && Character->RaceDependent ? name + RaceTypeExtensions::GetCode(race) : name;
}

ClothesPresets StoryCharacter::WithStateClothes(const ClothesPresets& base, RaceType race) const {
    return Override(base, State->Clothes, [&](const QString& name) { return GetClothesPreset(name, race); });
}

AppearancePresets StoryCharacter::WithStateAppearance(const AppearancePresets& base, RaceType race) const {
    return Override(base, State->Appearance, [&](const QString& name) { return GetAppearancePreset(name, race); });
}

} // namespace Taleon
