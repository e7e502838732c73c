#pragma once

#include "platform/async/FrameClock.h"

namespace Taleon {

namespace AwaitUtils {

/// Rounded to the millisecond. A negative duration is an ArgumentException.
inline Task<> WaitForSeconds(float seconds, CancellationToken token = {}) {
    if (seconds < 0) {
        throw ArgumentOutOfRangeException("A delay cannot be negative");
    }
    return Delay(std::round(seconds * 1000) / 1000, std::move(token));
}

/// A plain callback that starts `asyncAction`, if there is one, and forgets its task.
template <class... Args>
Taleon::Action<Args...> Action(std::function<Task<>(Args...)> asyncAction) {
    return [asyncAction = std::move(asyncAction)](Args... args) {
        if (asyncAction) {
            asyncAction(std::move(args)...).Forget();
        }
    };
}

} // namespace AwaitUtils

} // namespace Taleon
