/*
 * Holds the fixed rules of item and preset types: which items a preset covers, its default name
 * and icon, the preview scales and whether it depends on race. Most answers come from a switch or
 * a comparison on the enum value, without shared state. `GetValues` chooses the presets of a
 * character and `GetItems` tells what each of them holds, so the two must stay in step. A new enum
 * member has to be taken through the switches one by one, since some end in a default value and
 * others throw.
 */
#include "engine/characters/model/PresetTypes.h"

#include "core/util/StringExtensions.h"
#include "platform/base/TypeName.h"

namespace Taleon {
namespace {

/// By member name alone: the XML names of the catalogues do not count here.
template <DescribedEnum E>
E ParseCamelCase(const QString& text) {
    const QString name = StringExtension::CamelCaseToUnderscore(text);
    const std::optional<E> value = ParseEnum<E>(name);
    // The second test compares with the member's own name. "tatto", the catalogue name of
    // `TATTOO`, is therefore refused even if `ParseEnum` accepts it.
    if (!value || EnumName(*value).compare(name, Qt::CaseInsensitive) != 0) {
        throw ArgumentException("'" + text + "' is no " + ShortTypeName<E>());
    }
    return *value;
}

template <DescribedEnum E>
QString DefaultName(E presetType) {
    // `HAIR` gives "DefaultHair", while `ALL` gives the bare "Default". Both preset enums have an
    // `ALL`, which this template needs.
    return presetType == E::ALL ? "Default" : "Default" + StringExtension::Capitalize(EnumName(presetType).toLower());
}

QString LookIcon(const QString& name) {
    return "UI/Icons/Look/" + name + ".png@main";
}

} // namespace

std::vector<AppearanceItemType> AppearanceItemTypeUtil::Values() {
    return EnumValues<AppearanceItemType>();
}

AppearanceItemType AppearanceItemTypeUtil::Parse(const QString& text) {
    return ParseCamelCase<AppearanceItemType>(text);
}

std::vector<ClothesItemType> ClothesItemTypeUtil::Values() {
    return EnumValues<ClothesItemType>();
}

ClothesItemType ClothesItemTypeUtil::Parse(const QString& text) {
    return ParseCamelCase<ClothesItemType>(text);
}

bool AppearanceItemTypeExtensions::IsEditEnabled(AppearanceItemType type) {
    return type != AppearanceItemType::BODY;
}

bool AppearanceItemTypeExtensions::IsOptional(AppearanceItemType type) {
    // `AppearancePreset::RemoveItem` asks this first and throws for the other types, so adding a
    // type here also makes it removable.
    return type == AppearanceItemType::FACE_SPECIAL || type == AppearanceItemType::MAKEUP;
}

bool AppearanceItemTypeExtensions::IsCustomFace(AppearanceItemType type) {
    return type != AppearanceItemType::BODY;
}

// clang-format off
float AppearanceItemTypeExtensions::GetPreviewScale(AppearanceItemType type) {
    using enum AppearanceItemType;
    // `BODY` and `MAKEUP` take the default.
    switch (type) {
    case HAIR: case CUSTOM_FACE: return 0.3F;
    case FACE_SPECIAL:           return 0.5F;
    default:                     return 0.8F;
    }
}

float ClothesItemTypeExtensions::GetPreviewScale(ClothesItemType type) {
    using enum ClothesItemType;
    // `BODY`, `EARRING`, `BRACELET`, `RING` and `DECOR` take the default of 0.5, as would a newly
    // added type.
    switch (type) {
    case CUSTOM_BODY: case BODY_PROP: case COSTUME: case TATTOO: return 0.08F;
    case PANTS:                return 0.115F;
    case BAG:                  return 0.12F;
    case JACKET:               return 0.135F;
    case SHIRT: case BLUSE:    return 0.15F;
    case UNDERPANTS: case HAT: return 0.35F;
    case COULOMB:              return 0.4F;
    case GLASSES:              return 0.6F;
    default:                   return 0.5F;
    }
}

std::vector<AppearanceItemType> AppearancePresetTypeExtensions::GetItems(AppearancePresetType presetType) {
    using enum AppearanceItemType;
    // `HEAD`, `HAIR` and `FACE_SPECIAL` split the five item types without overlap, so the hero's
    // three presets together hold the same types as one `ALL` preset.
    switch (presetType) {
    case AppearancePresetType::ALL:          return AppearanceItemTypeUtil::Values();
    case AppearancePresetType::HEAD:         return {BODY, MAKEUP, CUSTOM_FACE};
    case AppearancePresetType::HAIR:         return {HAIR};
    case AppearancePresetType::FACE_SPECIAL: return {FACE_SPECIAL};
    }
    // Reached only by a value outside the enum, since every member returns above.
    throw ArgumentException("undefined items: " + EnumName(presetType));
}

std::vector<ClothesItemType> ClothesPresetTypeExtensions::GetItems(ClothesPresetType presetType) {
    using enum ClothesItemType;
    // The single categories do not overlap and cover 17 of the 18 item types. The item type `BODY`
    // is in none of them and comes only with `ALL`.
    switch (presetType) {
    case ClothesPresetType::ALL:         return ClothesItemTypeUtil::Values();
    case ClothesPresetType::CLOTHES:     return {BODY_PROP, UNDERPANTS, SHIRT, PANTS, BLUSE, JACKET, COSTUME};
    case ClothesPresetType::GLASSES:     return {GLASSES};
    case ClothesPresetType::HAT:         return {HAT};
    case ClothesPresetType::COULOMB:     return {COULOMB};
    case ClothesPresetType::BAG:         return {BAG};
    case ClothesPresetType::EARRING:     return {EARRING};
    case ClothesPresetType::BRACELET:    return {BRACELET};
    case ClothesPresetType::RING:        return {RING};
    case ClothesPresetType::TATTOO:      return {TATTOO};
    case ClothesPresetType::DECOR:       return {DECOR};
    case ClothesPresetType::CUSTOM_BODY: return {CUSTOM_BODY};
    default: throw ArgumentException("undefined preset type: " + EnumName(presetType));
    }
}

QString AppearancePresetTypeExtensions::GetIcon(AppearancePresetType presetType) {
    using enum AppearancePresetType;
    // `ALL` shares the picture of `HEAD`, so the icon alone does not identify the preset type.
    switch (presetType) {
    case ALL: case HEAD: return LookIcon("txFace");
    case HAIR:           return LookIcon("txHairs");
    case FACE_SPECIAL:   return LookIcon("txScar");
    }
    throw ArgumentException("undefind icon " + EnumName(presetType));
}

QString ClothesPresetTypeExtensions::GetIcon(ClothesPresetType presetType) {
    using enum ClothesPresetType;
    switch (presetType) {
    case ALL: case CLOTHES: return LookIcon("txTshirts");
    case GLASSES:           return LookIcon("txAccessories");
    case HAT:               return LookIcon("txHats");
    case COULOMB:           return LookIcon("txPendant");
    case BAG:               return LookIcon("txBags");
    case EARRING:           return LookIcon("txEarrings");
    case BRACELET:          return LookIcon("txBracelet");
    case RING:              return LookIcon("txRings");
    case TATTOO:            return LookIcon("txTattoo");
    case DECOR:             return LookIcon("txDecor");
    case CUSTOM_BODY:       return LookIcon("txBodyCustom");
    default: throw ArgumentException("undefined icon for: " + EnumName(presetType));
    }
}
// clang-format on

bool ClothesItemTypeExtensions::IsGeneratable(ClothesItemType type) {
    // `GetItems` places these three types in the `CUSTOM_BODY` and `CLOTHES` presets, and in
    // `ALL`. No accessory preset contains a type that passes this test.
    return type == ClothesItemType::CUSTOM_BODY || type == ClothesItemType::SHIRT || type == ClothesItemType::PANTS;
}

QString AppearancePresetTypeExtensions::GetDefaultName(AppearancePresetType presetType) {
    return DefaultName(presetType);
}

QString ClothesPresetTypeExtensions::GetDefaultName(ClothesPresetType presetType) {
    return DefaultName(presetType);
}

bool AppearancePresetTypeExtensions::IsRaceDependent(AppearancePresetType presetType) {
    // `ALL` counts because it includes the items of `HEAD`.
    return presetType == AppearancePresetType::ALL || presetType == AppearancePresetType::HEAD;
}

bool ClothesPresetTypeExtensions::IsRaceDependent(ClothesPresetType presetType) {
    // `ALL` counts because it includes the `CUSTOM_BODY` item.
    return presetType == ClothesPresetType::ALL || presetType == ClothesPresetType::CUSTOM_BODY;
}

std::vector<AppearancePresetType> AppearancePresetTypeUtil::GetValues(bool hero) {
    using enum AppearancePresetType;
    // `ALL` and the single categories exclude each other here: side by side, two presets would
    // claim the same item type.
    return hero ? std::vector{HEAD, HAIR, FACE_SPECIAL} : std::vector{ALL};
}

std::vector<ClothesPresetType> ClothesPresetTypeUtil::GetValues(bool hero) {
    using enum ClothesPresetType;
    // `BODY` is missing on purpose of the switches above: `GetItems` and `GetIcon` throw for it,
    // so a caller may pass each value listed here to either.
    return hero ? std::vector{CUSTOM_BODY, CLOTHES, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, DECOR}
                : std::vector{ALL};
}

QStringList ClothesPresetTypeUtil::GetAccessoriesTypes() {
    QStringList names;
    // Starts from the hero's list and drops two entries, which leaves nine names from "GLASSES" to
    // "DECOR" in that order. A category added to `GetValues` counts as an accessory unless it is
    // excluded here too.
    for (const ClothesPresetType type : GetValues(true)) {
        if (type != ClothesPresetType::CUSTOM_BODY && type != ClothesPresetType::CLOTHES) {
            names << EnumName(type);
        }
    }
    return names;
}

} // namespace Taleon
