/*
 * Looks up a property's descriptor by name, loads the sprite under the descriptor's Id and sets it
 * on an image.
 */
#include "game/story/scene/PropertyPicture.h"

#include "platform/scene/Graphics.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"

namespace Taleon {

Task<> ShowPropertyPicture(Ref<AssetDescriptorAccess> descriptors, Ref<AssetManager> assets, QString property,
                           Ref<Image> image) {
    if (const auto descriptor = descriptors->GetPropertyByName(property)) {
        const Ref<Sprite> sprite = co_await assets->GetSprite(descriptor->Id);
        // Loading suspends, and the image may have been destroyed in the meantime.
        if (image) {
            image->SetSprite(sprite);
        }
    }
}

} // namespace Taleon
