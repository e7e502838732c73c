#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// The areas of a screen in which an element can be placed.
enum class ContainerType { NONE, SAFE_AREA, FULL_SCREEN, ASPECT_AREA, OVERLAY, WORLD };
ENUM_TABLE(ContainerType, NONE, SAFE_AREA, FULL_SCREEN, ASPECT_AREA, OVERLAY, WORLD)

} // namespace Taleon
