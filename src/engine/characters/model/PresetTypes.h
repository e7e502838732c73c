#pragma once

#include "platform/base/Enums.h"

#include <QStringList>

namespace Taleon {

// clang-format off
enum class AppearanceItemType { BODY, HAIR, FACE_SPECIAL, MAKEUP, CUSTOM_FACE };
ENUM_TABLE(AppearanceItemType,
    {BODY, "body"}, {HAIR, "hair"}, {FACE_SPECIAL, "faceSpecial"}, {MAKEUP, "makeup"}, {CUSTOM_FACE, "customFace"})

// Stored catalogues rely on the spellings "bluse", "coulomb" (a pendant) and "tatto".
enum class ClothesItemType {
    BODY, CUSTOM_BODY, BODY_PROP, UNDERPANTS, SHIRT, PANTS, BLUSE, JACKET, HAT, COSTUME, BAG, GLASSES, COULOMB,
    EARRING, BRACELET, RING, TATTOO, DECOR,
};
ENUM_TABLE(ClothesItemType,
    {BODY, "body"}, {CUSTOM_BODY, "customBody"}, {BODY_PROP, "bodyProp"}, {UNDERPANTS, "underpants"}, {SHIRT, "shirt"},
    {PANTS, "pants"}, {BLUSE, "bluse"}, {JACKET, "jacket"}, {HAT, "hat"}, {COSTUME, "costume"}, {BAG, "bag"},
    {GLASSES, "glasses"}, {COULOMB, "coulomb"}, {EARRING, "earring"}, {BRACELET, "bracelet"}, {RING, "ring"},
    {TATTOO, "tatto"}, {DECOR, "decor"})

/// The hero's look is held as one preset for each category; anybody else's as one preset of type `ALL`.
enum class AppearancePresetType { ALL, HEAD, HAIR, FACE_SPECIAL };
ENUM_TABLE(AppearancePresetType, ALL, HEAD, HAIR, FACE_SPECIAL)

enum class ClothesPresetType {
    ALL, CLOTHES, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, BODY, DECOR, CUSTOM_BODY,
};
ENUM_TABLE(ClothesPresetType,
    ALL, CLOTHES, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, BODY, DECOR, CUSTOM_BODY)

enum class FaceType { CUSTOM_FACE = 1 };
ENUM_TABLE(FaceType, CUSTOM_FACE)
// clang-format on

namespace AppearanceItemTypeUtil {
std::vector<AppearanceItemType> Values();
/// From a member's name in camel case; throws for any other text.
AppearanceItemType Parse(const QString& text);
} // namespace AppearanceItemTypeUtil

namespace ClothesItemTypeUtil {
std::vector<ClothesItemType> Values();
ClothesItemType Parse(const QString& text);
} // namespace ClothesItemTypeUtil

namespace AppearanceItemTypeExtensions {
bool IsEditEnabled(AppearanceItemType type);
bool IsOptional(AppearanceItemType type);
bool IsCustomFace(AppearanceItemType type);
/// The scale of an item's picture in the editor's lists.
float GetPreviewScale(AppearanceItemType type);
} // namespace AppearanceItemTypeExtensions

namespace ClothesItemTypeExtensions {
float GetPreviewScale(ClothesItemType type);
/// Whether a new preset starts with an item of this type.
bool IsGeneratable(ClothesItemType type);
} // namespace ClothesItemTypeExtensions

namespace AppearancePresetTypeExtensions {
/// The item types that such a preset holds.
std::vector<AppearanceItemType> GetItems(AppearancePresetType presetType);
QString GetDefaultName(AppearancePresetType presetType);
QString GetIcon(AppearancePresetType presetType);
bool IsRaceDependent(AppearancePresetType presetType);
} // namespace AppearancePresetTypeExtensions

/// `GetItems` and `GetIcon` throw for `BODY`.
namespace ClothesPresetTypeExtensions {
std::vector<ClothesItemType> GetItems(ClothesPresetType presetType);
QString GetDefaultName(ClothesPresetType presetType);
QString GetIcon(ClothesPresetType presetType);
bool IsRaceDependent(ClothesPresetType presetType);
} // namespace ClothesPresetTypeExtensions

namespace AppearancePresetTypeUtil {
/// The presets that a new character starts with.
std::vector<AppearancePresetType> GetValues(bool hero);
} // namespace AppearancePresetTypeUtil

namespace ClothesPresetTypeUtil {
std::vector<ClothesPresetType> GetValues(bool hero);
QStringList GetAccessoriesTypes();
} // namespace ClothesPresetTypeUtil

} // namespace Taleon
