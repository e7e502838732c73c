/*
 * Lists the kinds of catalogue content twice, as an enum and as its table, so a new kind has to be
 * added to both.
 */
#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// The kinds of content that the asset catalogue lists.
enum class AssetType {
    BACKGROUND,
    // `AssetMetaDescriptor::Configure` marks this kind, `BACKGROUNDSLIMANIM` and `UNIBACK` as
    // animated.
    BACKGROUNDANIM,
    BACKGROUNDSLIMANIM,
    UNIBACK,
    ITEM,
    INSTAGRAM,
    MUSIC,
    AMBIENT,
    SOUND,
    BODIES,
    CLOTHES,
    FACES,
    HAIR,
    ACCESSORIES,
    EFFECT,
    VIDEO,
    PROPERTIES,
    ENDEPISODE,
    GAMENEWS,
    PRERENDER,
    VIDBACK
};
ENUM_TABLE(AssetType, BACKGROUND, BACKGROUNDANIM, BACKGROUNDSLIMANIM, UNIBACK, ITEM, INSTAGRAM, MUSIC, AMBIENT, SOUND,
           BODIES, CLOTHES, FACES, HAIR, ACCESSORIES, EFFECT, VIDEO, PROPERTIES, ENDEPISODE, GAMENEWS, PRERENDER,
           VIDBACK)

} // namespace Taleon
