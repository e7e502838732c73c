/*
 * Hosts the animated VIP offer as a full ad and reports its end exactly once. The end can come
 * from the animation or from the close button, and both lead to the same method. Only an
 * interstitial runs the countdown that uncovers the button.
 */
#include "game/ads/dummy/AdDummyDialog.h"

#include "core/stats/AdRecords.h"
#include "game/ads/dummy/AdVipDummyAnim.h"

namespace Taleon {

void AdDummyDialog::Describe(Describer<AdDummyDialog>& d) {
    d.Template("UI/Dialog/Home/Offer/pfAdDummyDialog@embededsync");
    d.Inject(&AdDummyDialog::_uiService, &AdDummyDialog::_dialogs);
    d.Bind("CloseAdButton", &AdDummyDialog::_closeButton);
    d.Bind("TimeText", &AdDummyDialog::_timeText);
    d.Bind("ProgressBar", &AdDummyDialog::_progressBarImage);
    d.Bind("ContentContainer", &AdDummyDialog::_contentContainer);
    d.OnClick("CloseAdButton", &AdDummyDialog::OnStopPlaying);
    d.Created(&AdDummyDialog::Init);
}

void AdDummyDialog::Init(const QString& adType, Action<> onEnded) {
    _onEnded = std::move(onEnded);
    const bool skippable = adType == AdTypeConstants::INTERSTITIAL_DUMMY;
    _closeButton->SetActive(false);
    ShowCountdown(skippable);
    if (skippable) {
        _countdown = Timer::Repeat(this, 0, 1, [this] { Tick(); });
    }
    _uiService->CreateAsync<AdVipDummyAnim>(_contentContainer, Action<>(Bind(this, &AdDummyDialog::OnStopPlaying)));
}

// Runs first on the next frame and then each second, showing 5, 4, 3, 2, 1 and 0. The sixth call
// finds 0, stops the timer and swaps the countdown for the close button.
void AdDummyDialog::Tick() {
    _timeText->SetText(QString::number(_timeLeft));
    Owner()->View().Write("timeLeft", float(_timeLeft) / TIME_BEFORE_SKIP);
    if (_timeLeft-- < 1) {
        _countdown.Stop();
        ShowCountdown(false);
        _closeButton->SetActive(true);
    }
}

void AdDummyDialog::ShowCountdown(bool shown) {
    _timeText->Owner()->SetActive(shown);
    _progressBarImage->SetActive(shown);
}

void AdDummyDialog::OnStopPlaying() {
    // Emptying the callback first makes a second call do nothing, as when the button is tapped
    // just as the animation ends.
    if (const Action<> onEnded = std::exchange(_onEnded, nullptr)) {
        onEnded();
        _dialogs->Hide(this);
    }
}

} // namespace Taleon
