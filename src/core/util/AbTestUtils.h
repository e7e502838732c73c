#pragma once

namespace Taleon::AbTestUtils {

/// Players with even ids are group A, the others group B.
constexpr bool IsGroupA(qint64 playerId) {
    return playerId % 2 == 0;
}

} // namespace Taleon::AbTestUtils
