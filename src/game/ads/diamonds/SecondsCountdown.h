#pragma once

#include "core/util/TimeUtils.h"
#include "platform/async/FrameClock.h"
#include "ui/text/UILabel.h"

namespace Taleon {

/// Counts seconds down on a label. The first tick comes on the next frame.
class SecondsCountdown {
public:
    /// Replaces a running count. `onZero` may capture the owner.
    void Start(Object* owner, int seconds, const Ref<UILabel>& label, Action<> onZero) {
        Stop();
        _left = seconds;
        label->RenderText(TimeUtils::ConvertToTimerFormat(_left));
        _timer = Timer::Repeat(owner, 0, 1, [this, label, onZero] {
            if (--_left > 0) {
                return label->RenderText(TimeUtils::ConvertToTimerFormat(_left));
            }
            Stop();
            onZero();
        });
    }
    void Stop() const { _timer.Stop(); }

private:
    Timer _timer;
    int _left = 0;
};

} // namespace Taleon
