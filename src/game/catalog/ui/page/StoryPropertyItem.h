#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AssetManager;

/// One of the reader's story properties on a book's page: its icon and value.
class StoryPropertyItem final : public Component {
public:
    static void Describe(Describer<StoryPropertyItem>& d);

    Task<> Init(QString name, int value);

private:
    Ref<AssetManager> _assetManager;
    Ref<Image> _propertiesIcon;
    Ref<UILabel> _propertiesValue;
};

} // namespace Taleon
