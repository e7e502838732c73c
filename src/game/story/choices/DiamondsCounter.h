#pragma once

#include "platform/async/Task.h"

namespace Taleon {

class DiamondShopPanel;
class SceneObject;
class UIService;

/// Puts the reader's diamonds, or passes, into the container's top right corner, level with the menu button.
Task<Ref<DiamondShopPanel>> CreateDiamondsCounter(Ref<UIService> ui, Ref<SceneObject> container, int bookId,
                                                  bool isEditor);

} // namespace Taleon
