/*
 * Shows a property's number at once and adds its icon when the sprite has arrived.
 */
#include "game/catalog/ui/page/StoryPropertyItem.h"

#include "core/util/StringExtensions.h"
#include "resources/AssetManager.h"

namespace Taleon {

void StoryPropertyItem::Describe(Describer<StoryPropertyItem>& d) {
    d.Template("UI/Dialog/Home/ChapterSelect/pfStoryPropertiesItem@embededsync");
    d.Inject(&StoryPropertyItem::_assetManager);
    d.Bind("PropertiesIcon", &StoryPropertyItem::_propertiesIcon);
    d.Bind("PropertiesValue", &StoryPropertyItem::_propertiesValue);
    d.Created(&StoryPropertyItem::Init);
}

Task<> StoryPropertyItem::Init(QString name, int value) {
    _propertiesValue->RenderText(QString::number(value));
    // The sprite's name is built from the property's: "courage" asks for "propCourage".
    const Ref<Sprite> icon = co_await _assetManager->GetPropertySprite("prop" + StringExtenstions::Capitalize(name));
    // Checked after the wait; without a sprite the icon keeps what it had.
    if (icon && _propertiesIcon) {
        _propertiesIcon->SetSprite(icon);
    }
}

} // namespace Taleon
