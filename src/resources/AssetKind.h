#pragma once

#include "platform/base/Enums.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

/// The classes of asset that a pack can be asked for. One name may mean an asset of each.
enum class AssetKind { SPRITE, TEXTURE, AUDIO, TEXT, TEMPLATE };
ENUM_TABLE(AssetKind, {SPRITE, "Sprite"}, {TEXTURE, "Texture"}, {AUDIO, "AudioClip"}, {TEXT, "TextAsset"},
           {TEMPLATE, "ObjectTemplate"})

template <class T>
constexpr AssetKind AssetKindOf() {
    if constexpr (std::same_as<T, Sprite>) {
        return AssetKind::SPRITE;
    } else if constexpr (std::same_as<T, Texture>) {
        return AssetKind::TEXTURE;
    } else if constexpr (std::same_as<T, AudioClip>) {
        return AssetKind::AUDIO;
    } else if constexpr (std::same_as<T, TextAsset>) {
        return AssetKind::TEXT;
    } else {
        static_assert(std::same_as<T, ObjectTemplate>, "Packs hold no assets of this class");
        return AssetKind::TEMPLATE;
    }
}

} // namespace Taleon
