#pragma once

#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AssetManager;
class Image;

/// An item's picture in a five-sided frame.
class PentaPanel final : public Component {
public:
    static void Describe(Describer<PentaPanel>& d);

    /// A picture that cannot be loaded is logged, and the frame stays empty.
    Task<> LoadImage(QString item);

private:
    Ref<AssetManager> _assetManager;
    Ref<Image> _image;
};

} // namespace Taleon
