/*
 * Copies characters and picks presets out of their two lists. The look-ups pass small filters to
 * `First` or `Where`, `Ordered` arranges what a listing returns, and `OnePerType` thins candidates
 * to one for each type. Returned lists are new, but they hold the character's own preset objects,
 * so a change made through a result changes the character too.
 */
#include "engine/characters/model/Character.h"

#include "engine/state/RecordJson.h"

namespace Taleon {
namespace {

template <class P>
using List = std::vector<Ref<P>>;

constexpr auto IsDefault = [](const auto& preset) { return preset->Default; };

auto Named(const QString& name) {
    return [name](const auto& preset) { return preset->Name == name; };
}

auto OfType(auto type) {
    return [type](const auto& preset) { return preset->Type == type; };
}

auto OfRace(RaceType race) {
    return [race](const auto& preset) { return preset->RaceType == race; };
}

// Takes the first match in the order of the list, so that order decides between duplicates.
template <class P>
Ref<P> First(const List<P>& presets, const auto& accepts) {
    const auto found = std::ranges::find_if(presets, accepts);
    return found == presets.end() ? nullptr : *found;
}

template <class P>
List<P> Where(const List<P>& presets, const auto& accepts) {
    List<P> accepted;
    std::ranges::copy_if(presets, std::back_inserter(accepted), accepts);
    return accepted;
}

// Takes the list by value, so the caller's order stays. With b as the only default, a, b, c
// becomes b, a, c; reversed it is c, b, a, where defaults get no precedence. The partition is
// stable, which keeps the stored order among defaults and among the rest.
template <class P>
List<P> Ordered(List<P> presets, bool reverse) {
    if (reverse) {
        std::ranges::reverse(presets);
    } else {
        std::stable_partition(presets.begin(), presets.end(), IsDefault);
    }
    return presets;
}

/// `pick` gets the presets of one type, sorted by race, and may answer null.
template <class P>
List<P> OnePerType(const List<P>& candidates, const auto& pick) {
    OrderedMap<decltype(P::Type), List<P>> groups;
    for (const Ref<P>& preset : candidates) {
        groups[preset->Type].push_back(preset);
    }
    List<P> picks;
    for (auto& [type, group] : groups) {
        // `NONE` is the lowest race, so a preset for no particular race comes to the front. The
        // stable sort leaves presets of the same race in their stored order.
        std::ranges::stable_sort(group, {}, [](const Ref<P>& preset) { return preset->RaceType; });
        // A group is created only together with its first preset, so `pick` may call `front()`
        // unchecked. When it answers null, the type is missing from the result.
        if (const Ref<P> picked = pick(group)) {
            picks.push_back(picked);
        }
    }
    return picks;
}

template <class P>
void ReplaceByCopies(List<P>& presets) {
    for (Ref<P>& preset : presets) {
        preset = preset->Copy();
    }
}

} // namespace

Ref<Character> Character::Copy() const {
    // The member-wise copy still shares the preset objects. Without the replacements below, edits
    // to the copy would reach the original.
    auto copy = New<Character>(*this);
    copy->Released = copy->Link = copy->HasLinks = false;
    ReplaceByCopies(copy->Appearances);
    ReplaceByCopies(copy->Clothes);
    return copy;
}

Ref<Character> Character::Clone() const {
    auto clone = New<Character>(*this);
    clone->Link = clone->HasLinks = false;
    // An empty id becomes a null one. `Released` is not reset here, unlike in `Copy`.
    clone->CustomPrefabId = CustomPrefabId.isEmpty() ? QString() : CustomPrefabId;
    // A new object, so that moving the clone's avatar does not move the original's.
    clone->AvatarPosition = New<Taleon::AvatarPosition>();
    return clone;
}

Ref<AppearancePreset> Character::FindAppearance(const QString& name) const {
    return First(Appearances, Named(name));
}

Ref<AppearancePreset> Character::FindAppearance(AppearancePresetType type, const QString& name) const {
    // The list by type has defaults first, so of two presets with this name a default wins. The
    // search by name alone takes the one stored first.
    return First(GetAppearancesByType(type), Named(name));
}

Ref<ClothesPreset> Character::FindClothes(const QString& name) const {
    return First(Clothes, Named(name));
}

Ref<ClothesPreset> Character::FindClothes(ClothesPresetType type, const QString& name) const {
    const Ref<ClothesPreset> found = First(GetClothesByType(type), Named(name));
    return found ? found : New<ClothesPreset>(ClothesPreset{{.Name = name, .Type = type, .Default = true}});
}

Ref<ClothesPreset> Character::FindAccessory(const QString& name) const {
    return First(Clothes, [&name](const Ref<ClothesPreset>& preset) {
        return preset->Name == name && preset->Type != ClothesPresetType::ALL &&
               preset->Type != ClothesPresetType::CLOTHES;
    });
}

AppearancePresets Character::GetAppearancesByType(AppearancePresetType type, bool reverse) const {
    return Ordered(Where(Appearances, OfType(type)), reverse);
}

ClothesPresets Character::GetClothesByType(ClothesPresetType type, bool reverse) const {
    return Ordered(Where(Clothes, OfType(type)), reverse);
}

AppearancePresets Character::GetAppearancesFull(bool reverse) const {
    return Ordered(Where(Appearances, [](const auto& preset) { return !preset->IsEmpty(); }), reverse);
}

AppearancePresets Character::CollectDefaultAppearances() const {
    return Where(Appearances, IsDefault);
}

ClothesPresets Character::CollectDefaultClothes() const {
    return Where(Clothes, IsDefault);
}

Ref<ClothesPreset> Character::GetDefaultClothesByType(ClothesPresetType type, RaceType race) const {
    // Works in stored order, without the sorting by race that `GetDefaultClothes` gets from
    // `OnePerType`.
    return First(CollectDefaultClothes(), [type, race](const Ref<ClothesPreset>& preset) {
        return preset->Type == type && (race == RaceType::NONE || preset->RaceType == race);
    });
}

AppearancePresets Character::GetAppearances(const QString& name) const {
    return OnePerType(Where(Appearances, Named(name)), [](const AppearancePresets& group) { return group.front(); });
}

AppearancePresets Character::GetDefaultAppearances(RaceType race) const {
    return OnePerType(CollectDefaultAppearances(), [race](const AppearancePresets& group) {
        // Race matters only for the type `ALL`. If that group has no preset of the race, the type
        // is left out, with no fallback to another race.
        const bool byRace = race != RaceType::NONE && group.front()->Type == AppearancePresetType::ALL;
        return byRace ? First(group, OfRace(race)) : group.front();
    });
}

ClothesPresets Character::GetDefaultClothes(RaceType race) const {
    return OnePerType(CollectDefaultClothes(), [race](const ClothesPresets& group) {
        if (race == RaceType::NONE || !ClothesPresetTypeExtensions::IsRaceDependent(group.front()->Type)) {
            return group.front();
        }
        // The exact race wins, then a preset for no race. For `ASIAN`, a group of `NONE` and
        // `EUROPEAN` gives the `NONE` preset; a group of `EUROPEAN` alone gives null, so the type
        // is left out.
        const Ref<ClothesPreset> variant = First(group, OfRace(race));
        return variant ? variant : First(group, OfRace(RaceType::NONE));
    });
}

JsonValue Character::ToJson() const {
    JsonValue json = WithoutNullTexts(*this);
    // Set after the fields are written, so the enum's name is what stays under this key.
    // `isCustom` is computed, as `FIELDS` has no such entry.
    json["characterType"] = JsonRules::ToValue(EnumName(CharacterType));
    json["isCustom"] = IsCustom();
    return json;
}

} // namespace Taleon
