/*
 * Switches a banner between a countdown and a prompt to take the gift. A tap counts only while no
 * countdown runs. It lets the service show the calendar, then asks the server for the next wait,
 * and either starts over through Init or removes the banner.
 */
#include "game/rewards/gift/DailyRewardPanel.h"

#include "core/logging/LoggerFactory.h"
#include "game/rewards/gift/DailyRewardService.h"

namespace Taleon {

namespace {
const auto LOG = LoggerFactory::GetLogger<DailyRewardPanel>();
}

void DailyRewardPanel::Describe(Describer<DailyRewardPanel>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfDailyBonusStockBanner@embededsync");
    d.Inject(&DailyRewardPanel::_dailyRewardService);
    d.Bind("ButtonText", &DailyRewardPanel::_buttonText);
    d.Bind("Countdown", &DailyRewardPanel::_timer);
    d.Bind("TimerText", &DailyRewardPanel::_timerText);
    d.OnClick("", &DailyRewardPanel::OnClick);
    d.Created(&DailyRewardPanel::Init);
}

void DailyRewardPanel::Init(int timeBeforeEnabling) {
    // Zero and negative times count as ready, so no countdown starts for them; 90 starts one of 90
    // seconds.
    ShowCanTake(timeBeforeEnabling < 1);
    if (timeBeforeEnabling >= 1) {
        _countdown.Start(
            this, timeBeforeEnabling, [this](const QString& left) { _timerText->SetText(left); },
            [this] { ShowCanTake(true); });
    }
}

void DailyRewardPanel::ShowCanTake(bool canTake) {
    _buttonText->SetActive(canTake);
    _timer->SetActive(!canTake);
}

Task<> DailyRewardPanel::OnClick() {
    // The countdown is tested first, so a tap while it runs does not set the lock, which this
    // early return would leave set.
    if (_countdown.IsRunning() || std::exchange(_clickLocked, true)) {
        co_return;
    }
    try {
        co_await _dailyRewardService->TryShowPopup();
        // TryShowPopup logs its failures and does not throw them, so the next wait is asked for
        // whatever came of the popup.
        const DailyRewardBannerResponse next = co_await _dailyRewardService->GetTimeBeforeNextReward();
        if (!next.Available) {
            Owner()->Destroy();
        } else if (!IsDestroyed()) {
            Init(next.TimeBeforeNextReward);
        }
    } catch (...) {
        LOG->Warn("DailyRewardPanel failed getting time before enabling. ex: " +
                  DescribeException(std::current_exception()));
    }
    // Reached after a failure too, so the banner can be tapped again.
    _clickLocked = false;
}

} // namespace Taleon
