/*
 * Turns the item that a component's setting points at into its owner, or null for any other
 * object.
 */
#include "platform/scene/TemplateSettings.h"

#include "platform/quick/NodeItem.h"

namespace Taleon {

Ref<SceneObject> ObjectSetting(const Component& component, const char* property) {
    const auto* node = qobject_cast<NodeItem*>(component.Settings().Read<QObject*>(property));
    return node ? node->Owner : nullptr;
}

} // namespace Taleon
