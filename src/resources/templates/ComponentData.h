#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

/// The sprites of one bundled template, by the names that it gives them.
using TemplateSprites = QHash<QString, Ref<Sprite>>;

/// The fields that a bundled template gives one of its components. What is absent or names nothing reads as null.
class ComponentData {
public:
    ComponentData(const JsonValue& fields, Ref<SceneObject> object, const TemplateSprites& sprites)
        : _fields(fields), _object(std::move(object)), _sprites(sprites) {}

    /// The node that a path or a bare name means below `root`; `root` itself for an empty path.
    static Ref<SceneObject> FindNode(const Ref<SceneObject>& root, const QString& path);

    /// A field that is left out means the node of its own name.
    Ref<SceneObject> GetObject(const char* field) const;
    Ref<Image> GetImage(const char* field) const;
    std::vector<Ref<SceneObject>> GetObjects(const char* field) const;
    std::vector<Ref<Image>> GetImages(const char* field) const;
    OrderedMap<QString, Ref<SceneObject>> GetObjectMap(const char* field) const;
    Ref<Sprite> GetSprite(const char* field) const;

    /// A text, number, enumeration or record.
    template <class T>
    T Get(const char* field, T fallback = {}) const {
        const JsonValue* value = JsonRules::Detail::FindMember(_fields, field);
        return value ? JsonRules::FromValue<T>(*value) : fallback;
    }

private:
    const JsonValue& _fields;
    Ref<SceneObject> _object;
    const TemplateSprites& _sprites;
};

/// A component that bundled templates may carry; they can make no other. It also needs `REGISTER_COMPONENT`.
class IBundledComponent {
public:
    virtual ~IBundledComponent() = default;

    /// Runs before any component of the copy wakes, when all of them are in place.
    virtual void ReadData(const ComponentData& /*data*/) {}
};

} // namespace Taleon
