/*
 * Resolves the texts in a component's fields to nodes, images and sprites of the copy being built.
 * The getters for nodes and images go through FindNode, starting at the node that carries the
 * component, so they need the finished tree. The list and map getters leave out entries that do
 * not resolve, so positions in a result need not match those in the field.
 */
#include "resources/templates/ComponentData.h"

namespace Taleon {

// A direct child wins over a deeper descendant at each step, and the search never goes back to try
// another match. "Panel/Icon" thus takes Panel first and then looks for Icon only below it. Empty
// parts are skipped, so "/Panel//Icon" means the same.
Ref<SceneObject> ComponentData::FindNode(const Ref<SceneObject>& root, const QString& path) {
    Ref<SceneObject> node = root;
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        const std::vector<Ref<SceneObject>> children = node->Children();
        const auto child =
            std::ranges::find(children, name, [](const Ref<SceneObject>& object) { return object->Name(); });
        node = child != children.end() ? *child : node->FindDescendant(name);
        if (!node) {
            break;
        }
    }
    return node;
}

Ref<SceneObject> ComponentData::GetObject(const char* field) const {
    return FindNode(_object, Get<QString>(field, field));
}

Ref<Image> ComponentData::GetImage(const char* field) const {
    const Ref<SceneObject> object = GetObject(field);
    return object ? object->GetComponent<Image>() : nullptr;
}

std::vector<Ref<SceneObject>> ComponentData::GetObjects(const char* field) const {
    std::vector<Ref<SceneObject>> objects;
    for (const QString& path : Get<QStringList>(field)) {
        if (const Ref<SceneObject> object = FindNode(_object, path)) {
            objects.push_back(object);
        }
    }
    return objects;
}

std::vector<Ref<Image>> ComponentData::GetImages(const char* field) const {
    std::vector<Ref<Image>> images;
    for (const Ref<SceneObject>& object : GetObjects(field)) {
        if (const Ref<Image> image = object->GetComponent<Image>()) {
            images.push_back(image);
        }
    }
    return images;
}

OrderedMap<QString, Ref<SceneObject>> ComponentData::GetObjectMap(const char* field) const {
    OrderedMap<QString, Ref<SceneObject>> objects;
    for (const auto& [key, path] : Get<OrderedMap<QString, QString>>(field)) {
        if (const Ref<SceneObject> object = FindNode(_object, path)) {
            objects.Set(key, object);
        }
    }
    return objects;
}

Ref<Sprite> ComponentData::GetSprite(const char* field) const {
    return _sprites.value(Get<QString>(field));
}

} // namespace Taleon
