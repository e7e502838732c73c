#pragma once

#include "game/common/Countdown.h"
#include "ui/Controller.h"

namespace Taleon {

/// Says that a daily pass is running and counts its seconds down.
class DailyPassActiveNotice final : public Component {
public:
    static void Describe(Describer<DailyPassActiveNotice>& d);

    /// `onExpired` may be empty. It never runs for a pass that has no time left to begin with.
    void Init(int expirationTimeRemaining, Action<> onExpired);

private:
    Ref<UILabel> _timerText;
    Ref<UILabel> _timer;
    Countdown _countdown;
};

} // namespace Taleon
