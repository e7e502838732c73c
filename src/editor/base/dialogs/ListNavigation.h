#pragma once

#include "platform/scene/SceneObject.h"

#include <vector>

namespace Taleon::Editor {

/// Where the arrows and the page keys take the ring, the one rule of the screens' keys and the dialogs' alike, so that
/// every list takes them the same way. An arrow goes to the nearest control that way among those of the ringed one's
/// list (the controls of no list being one of their own); PageDown and PageUp go about a view's height down or up the
/// list, Home and End to its first and last, each among the controls of the ringed one's kind (a row's Open to a
/// row's Open, a tile to a tile). `stops` are the controls walked now, in their order; fields among them are passed
/// over. Null where the key has nowhere to go.
namespace ListNavigation {

bool IsArrow(int key);
bool IsPageKey(int key);
/// Whether the control lies in a scrolling list.
bool InList(const Ref<SceneObject>& control);
Ref<SceneObject> Next(const Ref<SceneObject>& current, const std::vector<Ref<SceneObject>>& stops, int key);

} // namespace ListNavigation

} // namespace Taleon::Editor
