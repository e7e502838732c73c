/*
 * Answers which interface objects lie under a gesture, from one raycast that is kept until another
 * position is asked for.
 */
#include "ui/gestures/Gestures.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

const std::vector<Ref<SceneObject>>& Gesture::GetUIRaycasts(Vector2 position) const {
    if (_previousUIRaycastPosition != position) {
        _previousUIRaycastPosition = position;
        _cachedUIRaycasts = Scene::Raycast(position);
    }
    return _cachedUIRaycasts;
}

bool Gesture::CheckUI(Vector2 position, const Ref<SceneObject>& object) const {
    return std::ranges::any_of(GetUIRaycasts(position), [&](const Ref<SceneObject>& hit) { return hit == object; });
}

bool Gesture::IsFirstGesture(const Ref<SceneObject>& object) const {
    // IsUI comes first: it fills the list for Position and keeps front() from an empty one.
    return IsUI() && GetUIRaycasts(Position).front() == object;
}

bool Gesture::RemoveRaycast(const Ref<SceneObject>& object) const {
    // IsUI loads the list for Position first, so the erase does not work on that of another point.
    return IsUI() && std::erase(_cachedUIRaycasts, object) > 0;
}

bool AnyTouch::IsUITouched(const std::vector<Ref<SceneObject>>& objects) const {
    return std::ranges::any_of(GetUIRaycasts(Position), [&](const Ref<SceneObject>& hit) {
        return std::ranges::any_of(objects,
                                   [&](const Ref<SceneObject>& object) { return object->Name() == hit->Name(); });
    });
}

} // namespace Taleon
