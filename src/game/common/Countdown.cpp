/*
 * Runs a one-second repeating timer over a stored count and stops it at zero.
 */
#include "game/common/Countdown.h"

#include "core/util/TimeUtils.h"

namespace Taleon {

namespace {
constexpr float REPEAT_SECONDS = 1;
}

void Countdown::Start(Object* owner, int seconds, Action<const QString&> show, Action<> onZero) {
    _timer.Stop();
    _secondsLeft = std::max(seconds, 0);
    _timer = Timer::Repeat(owner, 0, REPEAT_SECONDS, [this, show = std::move(show), onZero = std::move(onZero)] {
        // The count drops before the test: 3 gives show for 2 and 1, then onZero.
        if (--_secondsLeft > 0) {
            return show(TimeUtils::ConvertToTimerFormat(_secondsLeft));
        }
        _timer.Stop();
        onZero();
    });
}

} // namespace Taleon
