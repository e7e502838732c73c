#include "game/catalog/ui/dailypass/DailyPassActiveNotice.h"

#include "core/util/TimeUtils.h"

namespace Taleon {

void DailyPassActiveNotice::Describe(Describer<DailyPassActiveNotice>& d) {
    d.Template("UI/Dialog/Home/ChapterSelect/pfDailyPassActive@embededsync");
    d.Bind("TextTimer", &DailyPassActiveNotice::_timerText);
    d.Bind("TimerDailyPass", &DailyPassActiveNotice::_timer);
    d.Created(&DailyPassActiveNotice::Init);
}

void DailyPassActiveNotice::Init(int expirationTimeRemaining, Action<> onExpired) {
    _expirationTimeRemaining = expirationTimeRemaining;
    _onExpired = std::move(onExpired);
    if (_expirationTimeRemaining > 0) {
        _ticks = Timer::Repeat(this, 0, REPEAT_SECONDS, [this] { UpdateTimer(); });
    }
}

void DailyPassActiveNotice::UpdateTimer() {
    if (--_expirationTimeRemaining == 0) {
        _ticks.Stop();
        if (_onExpired) {
            _onExpired();
        }
    } else if (_timerText->Owner()->IsActiveSelf()) {
        _timer->RenderText(TimeUtils::ConvertToTimerFormat(_expirationTimeRemaining));
    }
}

} // namespace Taleon
