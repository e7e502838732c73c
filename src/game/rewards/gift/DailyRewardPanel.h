#pragma once

#include "game/common/Countdown.h"
#include "ui/Controller.h"

namespace Taleon {

class DailyRewardService;

/// The gift centre's banner of the daily gift: it counts down to the next one, and then opens the calendar.
class DailyRewardPanel final : public Component {
public:
    static void Describe(Describer<DailyRewardPanel>& d);
    void Init(int timeBeforeEnabling);

private:
    void ShowCanTake(bool canTake);
    Task<> OnClick();

    Ref<DailyRewardService> _dailyRewardService;
    Ref<SceneObject> _buttonText;
    Ref<SceneObject> _timer;
    Ref<UILabel> _timerText;
    Countdown _countdown;
    bool _clickLocked = false;
};

} // namespace Taleon
