/*
 * Cuts a sprite down to the part inside its borders, and converts between sprites and image files.
 */
#include "core/scene/SpriteUtils.h"

#include "core/util/FileUtils.h"

namespace Taleon {

Ref<Sprite> SpriteUtils::CreateBordered(const Ref<Sprite>& sprite) {
    if (!sprite) {
        return nullptr;
    }
    const Ref<Texture>& texture = sprite->GetTexture();
    const auto [left, bottom, right, top] = sprite->Border();
    // The borders come off both sides: a 100 by 60 texture with borders left 10, bottom 5, right
    // 20, top 15 gives Rect{10, 5, 70, 40}.
    return New<Sprite>(
        texture, Rect{left, bottom, float(texture->Width()) - left - right, float(texture->Height()) - bottom - top});
}

void FileUtils::SaveFile(const QString& fileName, const Ref<Sprite>& sprite) {
    SaveFile(fileName, New<Sprite>(sprite->GetTexture())->ToImage());
}

Ref<Sprite> FileUtils::LoadSprite(const QString& fileName) {
    const QImage picture = LoadTexture(fileName);
    return picture.isNull() ? nullptr : Sprite::FromImage(picture);
}

} // namespace Taleon
