#pragma once

#include "platform/base/Geometry.h"

/// Where the pictures of a visual choice lie on its panel (y up), and how large they are.
namespace Taleon::VisualChoicePosition {

/// The centre for any index or count that has no layout; there are layouts for two to five options.
Vector2 GetPosition(int index, int count);
Vector2 GetScale(int count);

} // namespace Taleon::VisualChoicePosition
