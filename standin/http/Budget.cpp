/*
 * Counts bytes against a fixed limit; one mutex makes each check and the taking it allows a single
 * step, and nothing waits for room.
 */
#include "http/Budget.h"

namespace Taleon::Standin {

std::size_t Budget::Held() const {
    const std::lock_guard lock(_mutex);
    return _held;
}

bool Budget::TryTake(std::size_t bytes, bool mayTakeKept) {
    const std::size_t limit = mayTakeKept ? _limit : _limit - _kept;
    const std::lock_guard lock(_mutex);
    // With limit 100, kept 20 and 90 held, the first test refuses before `80 - 90` could wrap.
    if (_held > limit || bytes > limit - _held) {
        return false;
    }
    _held += bytes;
    return true;
}

bool Budget::TryTakeLeaving(std::size_t bytes, std::size_t leaving) {
    const std::lock_guard lock(_mutex);
    if (_held > _limit || bytes > _limit - _held || leaving > _limit - _held - bytes) {
        return false;
    }
    _held += bytes;
    return true;
}

void Budget::Give(std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    _held -= bytes;
}

} // namespace Taleon::Standin
