#pragma once

#include "game/story/model/BackgroundShaker.h"
#include "platform/async/Task.h"

namespace Taleon {

class SceneObject;

namespace ShakerHelper {

/// Shakes the container's position, rotation or scale, and ends where it began.
Task<> Shake(const Ref<SceneObject>& container, const BackgroundShaker& shaker);

} // namespace ShakerHelper

} // namespace Taleon
