#pragma once

#include "platform/async/Task.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetManager;
class Image;

/// Loads the icon of the story property of that name into the image. An unknown property leaves the image as it is.
Task<> ShowPropertyPicture(Ref<AssetDescriptorAccess> descriptors, Ref<AssetManager> assets, QString property,
                           Ref<Image> image);

} // namespace Taleon
