#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Says that a daily pass is running and counts its seconds down.
class DailyPassActiveNotice final : public Component {
public:
    static void Describe(Describer<DailyPassActiveNotice>& d);

    /// `onExpired` may be empty. It never runs for a pass that has no time left to begin with.
    void Init(int expirationTimeRemaining, Action<> onExpired);

private:
    static constexpr float REPEAT_SECONDS = 1;

    void UpdateTimer();

    Ref<UILabel> _timerText;
    Ref<UILabel> _timer;
    int _expirationTimeRemaining = 0;
    Action<> _onExpired;
    Timer _ticks;
};

} // namespace Taleon
