#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

/// The scene object that a property of the component's Attach element points at; null when it is not set.
Ref<SceneObject> ObjectSetting(const Component& component, const char* property);

template <class T>
Ref<T> ComponentSetting(const Component& component, const char* property) {
    const Ref<SceneObject> object = ObjectSetting(component, property);
    return object ? object->GetComponent<T>() : nullptr;
}

/// A plain property of the component's Attach element, where it declares one.
template <class T>
T SettingOr(const Component& component, const char* property, T fallback) {
    return component.Settings().Has(property) ? component.Settings().Read<T>(property) : fallback;
}

} // namespace Taleon
