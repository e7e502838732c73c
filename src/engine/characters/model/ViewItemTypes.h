#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

// clang-format off
/// The layers of an appearance. The two `HAIR_HAT` layers replace the hair while a hat is worn.
enum class AppearanceViewItemType {
    HAIR_FRONT, HAIR_BACK, HAIR_HAT_BACK, HAIR_HAT_FRONT, BODY, FACE_SPECIAL, TATTOO, MAKEUP, CUSTOM_FACE,
};
ENUM_TABLE(AppearanceViewItemType,
    {HAIR_FRONT, "hairFront"}, {HAIR_BACK, "hairBack"}, {HAIR_HAT_BACK, "hairHatBack"},
    {HAIR_HAT_FRONT, "hairHatFront"}, {BODY, "body"}, {FACE_SPECIAL, "faceSpecial"}, {TATTOO, "tattoo"},
    {MAKEUP, "makeup"}, {CUSTOM_FACE, "customFace"})

/// The layers of clothes.
enum class ClothesViewItemType {
    UNDERPANTS, SHIRT_BOTTOM, SHIRT_TOP, PANTS, BLUSE, JACKET, HAT_BACK, HAT, COSTUME, BAGS_FRONT, BAGS_BACK, GLASSES,
    COULOMB, EARRING_BACK, EARRING, BRACELET, RING, TATTOO, BODY_PROP, DECOR, CUSTOM_BODY,
};
ENUM_TABLE(ClothesViewItemType,
    {UNDERPANTS, "underpants"}, {SHIRT_BOTTOM, "shirtBottom"}, {SHIRT_TOP, "shirtTop"}, {PANTS, "pants"},
    {BLUSE, "bluse"}, {JACKET, "jacket"}, {HAT_BACK, "hatBack"}, {HAT, "hat"}, {COSTUME, "costume"},
    {BAGS_FRONT, "bagsFront"}, {BAGS_BACK, "bagsBack"}, {GLASSES, "glasses"}, {COULOMB, "coulomb"},
    {EARRING_BACK, "earringBack"}, {EARRING, "earring"}, {BRACELET, "bracelet"}, {RING, "ring"}, {TATTOO, "tatto"},
    {BODY_PROP, "bodyProp"}, {DECOR, "decor"}, {CUSTOM_BODY, "customBody"})
// clang-format on

} // namespace Taleon
