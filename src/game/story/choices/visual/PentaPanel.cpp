/*
 * Loads a sprite by its name and puts it into the bound image. Failures end in the log, so whoever
 * awaits the load carries on.
 */
#include "game/story/choices/visual/PentaPanel.h"

#include "core/logging/LoggerFactory.h"
#include "resources/AssetManager.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("PentaPanel");

} // namespace

void PentaPanel::Describe(Describer<PentaPanel>& d) {
    d.Inject(&PentaPanel::_assetManager);
    d.Bind("Image", &PentaPanel::_image);
}

Task<> PentaPanel::LoadImage(QString item) {
    try {
        const Ref<Sprite> picture = co_await _assetManager->GetSprite(item);
        // The image may have gone while the sprite was loading.
        if (_image) {
            _image->SetSprite(picture);
        }
    } catch (const Exception& failure) {
        LOG->Error("The picture of '" + item + "' cannot be shown", failure);
    }
}

} // namespace Taleon
