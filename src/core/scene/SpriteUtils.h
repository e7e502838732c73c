#pragma once

#include "platform/scene/Sprite.h"

namespace Taleon {

namespace SpriteUtils {

/// What lies inside the sprite's nine-slice borders, taken from its whole texture. Null for null.
Ref<Sprite> CreateBordered(const Ref<Sprite>& sprite);

} // namespace SpriteUtils

namespace FileUtils {

/// Saves the sprite's whole texture as PNG.
void SaveFile(const QString& fileName, const Ref<Sprite>& sprite);
/// Null when the file does not exist or is no picture.
Ref<Sprite> LoadSprite(const QString& fileName);

} // namespace FileUtils
} // namespace Taleon
