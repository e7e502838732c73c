/*
 * Words the question by the trouble and by whether progress is kept, then holds the answer back
 * until the dialog has closed. A click stores the choice and hides the dialog, and the end of the
 * "close" state passes it to the callback.
 */
#include "game/story/dialogs/ConfirmStopDialog.h"

#include "game/common/TroubleWords.h"

namespace Taleon {

void ConfirmStopDialog::Describe(Describer<ConfirmStopDialog>& d) {
    d.Template("UI/Dialog/Stage/pfConfirmStopDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&ConfirmStopDialog::_dialogManager);
    d.Bind("TitleText", &ConfirmStopDialog::_title);
    d.Bind("MessageText", &ConfirmStopDialog::_message);
    d.OnClick("ConfirmButton", &ConfirmStopDialog::OnConfirmClick);
    d.OnClick("CancelButton", &ConfirmStopDialog::OnCancelClick);
    d.OnStateComplete("close", &ConfirmStopDialog::OnClosed);
    d.Created(&ConfirmStopDialog::Init);
}

void ConfirmStopDialog::Init(ServerTrouble trouble, bool kept, Action<bool> onAnswer) {
    _title->SetText(TroubleWords::Title(trouble));
    Owner()->View().Write("reachable", trouble != ServerTrouble::UNREACHABLE);
    if (!kept) {
        _message->SetText("#confirmStopMessage");
    } else {
        _message->SetText(trouble == ServerTrouble::OUTDATED ? "#confirmStopKeptUntilUpdateMessage"
                                                             : "#confirmStopKeptMessage");
    }
    _onAnswer = std::move(onAnswer);
}

void ConfirmStopDialog::Answer(bool isConfirm) {
    _isConfirm = isConfirm;
    _dialogManager->Hide(this);
}

void ConfirmStopDialog::OnClosed() const {
    // The optional tells a refusal from no click at all: after Cancel it holds false and the
    // callback runs, while an empty one skips the call.
    if (_isConfirm) {
        _onAnswer(*_isConfirm);
    }
}

} // namespace Taleon
