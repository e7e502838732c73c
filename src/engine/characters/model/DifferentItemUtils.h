#pragma once

#include "engine/characters/model/Presets.h"

namespace Taleon::DifferentItemUtils {

/// Two worn items differ when they name another catalogue entry or sit or scale otherwise. Every comparison of a
/// released look with the current one goes through here.
inline bool IsDifferentItem(const CharactersTabItem& released, const CharactersTabItem& current) {
    return released.Id != current.Id || released.PosX != current.PosX || released.PosY != current.PosY ||
           released.ScaleX != current.ScaleX || released.ScaleY != current.ScaleY;
}

} // namespace Taleon::DifferentItemUtils
