/*
 * Counts down the time left on a daily pass, renders it, and tells the creator when it ends.
 */
#include "game/catalog/ui/dailypass/DailyPassActiveNotice.h"

namespace Taleon {

void DailyPassActiveNotice::Describe(Describer<DailyPassActiveNotice>& d) {
    d.Template("UI/Dialog/Home/ChapterSelect/pfDailyPassActive@embededsync");
    d.Bind("TextTimer", &DailyPassActiveNotice::_timerText);
    d.Bind("TimerDailyPass", &DailyPassActiveNotice::_timer);
    d.Created(&DailyPassActiveNotice::Init);
}

void DailyPassActiveNotice::Init(int expirationTimeRemaining, Action<> onExpired) {
    if (expirationTimeRemaining <= 0) {
        return;
    }
    const auto show = [this](const QString& left) {
        // The remaining time is drawn only while the text's object is active; the countdown itself
        // is not stopped.
        if (_timerText->Owner()->IsActiveSelf()) {
            _timer->RenderText(left);
        }
    };
    // The callback is moved into the lambda because `Init` returns long before the time is up.
    _countdown.Start(this, expirationTimeRemaining, show, [onExpired = std::move(onExpired)] {
        if (onExpired) {
            onExpired();
        }
    });
}

} // namespace Taleon
