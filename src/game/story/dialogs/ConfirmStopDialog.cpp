#include "game/story/dialogs/ConfirmStopDialog.h"

namespace Taleon {

void ConfirmStopDialog::Describe(Describer<ConfirmStopDialog>& d) {
    d.Template("UI/Dialog/Stage/pfConfirmStopDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&ConfirmStopDialog::_dialogManager);
    d.OnClick("ConfirmButton", &ConfirmStopDialog::OnConfirmClick);
    d.OnClick("CancelButton", &ConfirmStopDialog::OnCancelClick);
    d.OnStateComplete("close", &ConfirmStopDialog::OnClosed);
    d.Created(&ConfirmStopDialog::Init);
}

void ConfirmStopDialog::Answer(bool isConfirm) {
    _isConfirm = isConfirm;
    _dialogManager->Hide(this);
}

void ConfirmStopDialog::OnClosed() const {
    if (_isConfirm) {
        _onAnswer(*_isConfirm);
    }
}

} // namespace Taleon
