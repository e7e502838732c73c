/*
 * Shows a countdown on the button while no diamonds are available. Refresh asks the service and
 * Apply hides the timer or starts it. When the countdown runs out, UpdateTimer calls Refresh
 * again, and so does the callback given to the dialog.
 */
#include "game/catalog/ui/home/HomePageAdButton.h"

#include "core/util/TimeUtils.h"
#include "game/ads/diamonds/AdDiamondDialog.h"
#include "game/ads/diamonds/AdDiamondService.h"

namespace Taleon {

void HomePageAdButton::Describe(Describer<HomePageAdButton>& d) {
    using T = HomePageAdButton;
    d.Template("UI/Panel/Home/pfHomePageAdButton@embededsync");
    d.Inject(&T::_dialogs, &T::_adDiamondService, &T::_uiEvents);
    d.Bind("TimerPanel", &T::_timerPanel);
    d.Bind("TimerText", &T::_timerText);
    d.OnClick("", &T::OnClick);
    d.Created(&T::Init);
}

Task<> HomePageAdButton::Refresh() {
    // A call made while a request is under way returns at once, and the running one delivers the
    // answer.
    if (std::exchange(_inProgress, true)) {
        co_return;
    }
    // Without an answer there is nothing to count down to, and the dialog asks again by itself.
    AdDiamondInfo info{.AvailableCount = 1};
    try {
        info = co_await _adDiamondService->Get();
    } catch (const Exception&) {
    }
    _inProgress = false;
    if (Owner()) {
        Apply(info);
    }
}

void HomePageAdButton::Apply(const AdDiamondInfo& info) {
    // Stopped first, so that a new answer can't leave two countdowns running.
    _countdown.Stop();
    if (info.AvailableCount > 0) {
        _timerPanel->SetActive(false);
    } else if (info.NextTime > 0) {
        // Keeps the end and not a count of ticks, so late ticks do no harm: a wait of 90 from 1000
        // ends at 1090, and at 1030 shows 60.
        _availableAt = qint64(TimeUtils::Now()) + info.NextTime;
        _timerPanel->SetActive(true);
        _countdown = Timer::Repeat(this, 0, REPEAT_SECONDS, [this] { UpdateTimer(); });
    }
}

void HomePageAdButton::UpdateTimer() {
    const int remaining = int(_availableAt - TimeUtils::Now());
    if (remaining < 1) {
        // Stopped before the request, or each further tick would call Refresh while the answer is
        // awaited.
        _countdown.Stop();
        Refresh();
    } else {
        _timerText->RenderText(TimeUtils::ConvertToTimerFormat(remaining));
    }
}

void HomePageAdButton::OnClick() {
    _uiEvents->Publish(UiEvent::CLICK, {"MainMenu", "Free Diamonds"});
    _dialogs->ShowModal<AdDiamondDialog>(Bind(this, [this] { Refresh(); }));
}

} // namespace Taleon
