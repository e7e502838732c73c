#pragma once

#include "platform/async/FrameClock.h"

namespace Taleon {

/// Counts whole seconds down, the first of them at once. It is a member of its owner, and ends with it.
class Countdown {
public:
    /// `show` gets each time left above zero as "hh:mm:ss"; `onZero` runs after the countdown has stopped.
    void Start(Object* owner, int seconds, Action<const QString&> show, Action<> onZero);
    void Stop() const { _timer.Stop(); }
    bool IsRunning() const { return _timer.IsRunning(); }

private:
    Timer _timer;
    int _secondsLeft = 0;
};

} // namespace Taleon
