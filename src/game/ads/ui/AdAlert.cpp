/*
 * Counts down in a dialog and runs the opener's callback after it has closed. After a delay the
 * number and the progress bar run side by side, and it is the full bar that hides the dialog.
 */
#include "game/ads/ui/AdAlert.h"

#include "platform/animation/Tween.h"

namespace Taleon {

namespace {

constexpr int ANIMATION_TIME = 3;
constexpr float START_DELAY = 1;
constexpr float TICK_SECONDS = 1.1F;

} // namespace

void AdAlert::Describe(Describer<AdAlert>& d) {
    d.Template("UI/Dialog/Home/pfAdAlert@embededsync").Fog(DARK_FOG);
    d.Inject(&AdAlert::_dialogs);
    d.Bind("Progress", &AdAlert::_image);
    d.Bind("TimeText", &AdAlert::_timeText);
    d.OnStateComplete("close", &AdAlert::OnClosed);
    d.Created(&AdAlert::Init);
}

void AdAlert::Init(Action<> callback) {
    _callback = std::move(callback);
    _time = ANIMATION_TIME;
    _timeText->SetText(QString::number(_time));
    _image->SetFillAmount(0);
    Timer::Once(this, START_DELAY, [this] { StartCountdown(); });
}

void AdAlert::StartCountdown() {
    // The ticks fall at 0, 1.1 and 2.2 seconds and show 2, 1 and 0, before the bar is full at 3.
    Timer::Repeat(this, 0, TICK_SECONDS, [this] {
        _time = std::max(0, _time - 1);
        _timeText->SetText(QString::number(_time));
    });
    Tweens::FillAmount(_image, 1, ANIMATION_TIME).SetEase(Ease::LINEAR).OnComplete(Bind(this, [this] {
        _dialogs->Hide(this);
    }));
}

void AdAlert::OnClosed() {
    // Emptied before the call, so the callback runs at most once.
    if (const Action<> callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

} // namespace Taleon
