#pragma once

#include "platform/async/Task.h"
#include "platform/scene/SceneObject.h"

/// Look-ups below a scene object. Descendants are searched depth first, the object itself left out, and only while
/// active unless `includeNotActive`. A pattern is a regular expression that may match anywhere in a name.
namespace Taleon::SceneObjectExtension {

using Objects = std::vector<Ref<SceneObject>>;

Objects GetChildren(const Ref<SceneObject>& object);
Objects GetDescendants(const Ref<SceneObject>& object, bool includeNotActive = false);
/// The children leave at once and are destroyed at the frame's end.
void RemoveChildren(const Ref<SceneObject>& object);

Ref<SceneObject> GetChildRecursive(const Ref<SceneObject>& object, const QString& name, bool includeNotActive = false);
/// Throws `NullReferenceException` when there is none.
Ref<SceneObject> RequireChildRecursive(const Ref<SceneObject>& object, const QString& name,
                                       bool includeNotActive = false);
bool HasChildRecursive(const Ref<SceneObject>& object, const Ref<SceneObject>& child, bool includeNotActive = false);
Ref<SceneObject> GetChildByPattern(const Ref<SceneObject>& object, const QString& pattern,
                                   bool includeNotActive = false);
Objects GetChildrenByPattern(const Ref<SceneObject>& object, const QString& pattern, bool includeNotActive = false);
/// Each segment between "/" is a pattern for a descendant at any depth; with `strict` it must match the whole name.
Ref<SceneObject> GetChildByPath(const Ref<SceneObject>& object, const QString& path, bool includeNotActive = false,
                                bool strict = false);
Objects GetChildrenByPath(const Ref<SceneObject>& object, const QString& path, bool includeNotActive = false);
/// The names from the root down, joined by "/".
QString GetSceneObjectPath(const Ref<SceneObject>& target);

template <class T>
std::vector<Ref<T>> GetComponentsOnlyInChildren(const Ref<SceneObject>& object, bool includeNotActive = false) {
    std::vector<Ref<T>> components;
    for (const Ref<SceneObject>& descendant : GetDescendants(object, includeNotActive)) {
        std::ranges::move(descendant->GetComponents<T>(), std::back_inserter(components));
    }
    return components;
}

template <class T>
Ref<T> GetOrCreateComponent(const Ref<SceneObject>& object) {
    const Ref<T> component = object->GetComponent<T>();
    return component ? component : object->AddComponent<T>();
}

template <class T>
Ref<T> RequireComponent(const Ref<SceneObject>& object) {
    if (Ref<T> component = object->GetComponent<T>()) {
        return component;
    }
    throw NullReferenceException("component=" + TypeName<T>() + " on object=" + object->Name() + " not found");
}

} // namespace Taleon::SceneObjectExtension

namespace Taleon::TransformExtensions {

using SceneObjectExtension::GetChildren;

/// Destroys the children at once.
void RemoveAllChildren(const Ref<SceneObject>& object);
/// Unlike `GetChildRecursive`, it may find the object itself.
Ref<SceneObject> FindChildRecursive(const Ref<SceneObject>& object, const QString& name, bool includeInactive = false);
/// True for the object itself and its active descendants.
bool IsObjectInChildRecursive(const Ref<SceneObject>& object, const Ref<SceneObject>& wanted);
/// Moves it in the world by `offset` and makes its scale 1 + `scale` x `scaleStep`.
void ChangeTransform(const Ref<SceneObject>& object, Vector2 offset, Vector2 scale, float scaleStep = 1);

} // namespace Taleon::TransformExtensions

namespace Taleon::SceneObjectExtensions {

/// These two set the alpha of the whole subtree.
void SetTransparency(const Ref<SceneObject>& object, float alpha);
Task<> ChangeTransparency(const Ref<SceneObject>& object, float alpha, float seconds);
/// Tweens every active graphic at and below the object.
void ChangeColor(const Ref<SceneObject>& object, const QColor& color, float seconds);

template <class T>
Ref<T> FindImplementation(const Ref<SceneObject>& object) {
    return object->GetComponent<T>();
}

} // namespace Taleon::SceneObjectExtensions

namespace Taleon::ComponentExtensions {

/// Logs an error when they differ.
bool HaveSameType(const Component& target, const Component& source);

/// Copies the members of the `FIELDS` table and gives `target`; null when the two are of different classes.
template <Record T>
Ref<T> GetCopyOf(const Ref<T>& target, const Ref<T>& source) {
    if (!HaveSameType(*target, *source)) {
        return nullptr;
    }
    ForEachField(*target, [&](const auto& field, auto& member) { member = field.Of(*source); });
    return target;
}

} // namespace Taleon::ComponentExtensions

namespace Taleon::CameraExtension {

/// The window's point in the world when a touch there would reach the object, even behind others; else zero.
Vector2 PositionAtObject(const Ref<SceneObject>& targetObject, Vector2 position);

} // namespace Taleon::CameraExtension
