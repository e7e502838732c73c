/*
 * Asks a question and reports the answer after the closing animation. Both buttons go through
 * Answer, which records the choice and hides the dialog, and OnClosed delivers it. The timed
 * variant reuses all of this and adds a countdown that keeps the yes button locked.
 */
#include "game/common/ConfirmDialog.h"

#include "platform/base/Numbers.h"

namespace Taleon {

void ConfirmDialog::Describe(Describer<ConfirmDialog>& d) {
    d.Template("UI/Dialog/Home/pfConfirm@embededsync").Fog(DARK_FOG);
    d.Inject(&ConfirmDialog::_dialogManager, &ConfirmDialog::_l10n);
    d.Bind("TitleText", &ConfirmDialog::_title);
    d.Bind("MessageText", &ConfirmDialog::_message);
    d.OnClick("yesButton", &ConfirmDialog::OnYes);
    d.OnClick("noButton", &ConfirmDialog::OnNo);
    d.OnStateComplete("close", &ConfirmDialog::OnClosed);
    d.Created(&ConfirmDialog::Init);
}

void ConfirmDialog::Init(const QString& title, const QString& message, Action<bool> onClose) {
    _title->RenderText(_l10n->Message(title));
    _message->RenderText(_l10n->Message(message));
    _onClose = std::move(onClose);
}

// The choice is stored before hiding because OnClosed reads it. A close that skips this method
// reports the initial false.
void ConfirmDialog::Answer(bool confirmed) {
    _confirmed = confirmed;
    _dialogManager->Hide(this);
}

void ConfirmDialog::OnClosed() {
    // Taking the callback out first means that it is called at most once.
    if (const Action<bool> callback = std::exchange(_onClose, nullptr)) {
        callback(_confirmed);
    }
}

void ConfirmDialogWithTimer::Describe(Describer<ConfirmDialogWithTimer>& d) {
    d.Template("UI/Dialog/Home/pfConfirmWithTimer@embededsync").Fog(DARK_FOG);
    d.Base<ConfirmDialog>();
    d.Bind("TimeText", &ConfirmDialogWithTimer::_timeText);
    d.Bind("YesButtonText", &ConfirmDialogWithTimer::_yesButtonText);
    d.Bind("TimeProgressbar", &ConfirmDialogWithTimer::_timeProgressbar);
    d.Bind("yesButton", &ConfirmDialogWithTimer::_yesButton);
    d.Created(&ConfirmDialogWithTimer::Init);
}

void ConfirmDialogWithTimer::Init(const QString& title, const QString& message, float time, Action<bool> onClose) {
    ConfirmDialog::Init(title, message, std::move(onClose));
    _secondsLeft = time;
    SetCounting(true);
    _timer = Timer::Repeat(this, 0, 1, [this] { Tick(); });
}

// Shows the value before lowering it: a time of 3 shows 3, 2, 1 and 0, and the tick that shows 0
// stops the timer and unlocks the button. A time of 0 unlocks on the first tick.
void ConfirmDialogWithTimer::Tick() {
    _timeText->SetText(Numbers::ToText(_secondsLeft));
    if (_secondsLeft <= 0) {
        _timer.Stop();
        SetCounting(false);
    }
    _secondsLeft -= 1;
}

// The progress bar and the button's text take turns. The no button is not locked at any point.
void ConfirmDialogWithTimer::SetCounting(bool counting) {
    _timeProgressbar->SetActive(counting);
    _yesButtonText->SetActive(!counting);
    _yesButton->SetInteractable(!counting);
}

} // namespace Taleon
