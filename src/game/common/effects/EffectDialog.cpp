/*
 * Closes an effect on a tap, once its opening animation has finished.
 */
#include "game/common/effects/EffectDialog.h"

namespace Taleon {

void EffectDialog::Describe(Describer<EffectDialog>& d) {
    d.Inject(&EffectDialog::_dialogs);
    d.Bind(&EffectDialog::_animator);
    d.OnStateComplete(OPEN_STATE, &EffectDialog::OnOpenAnimationFinished);
    d.OnStateComplete(CLOSE_STATE, &EffectDialog::OnCloseAnimationFinished);
}

void EffectDialog::OnClick() {
    // An early tap is recorded here and acted on when opening finishes; later taps do nothing.
    if (!std::exchange(_tapped, true) && _canTap) {
        _animator->SetTrigger("Close");
    }
}

void EffectDialog::OnOpenAnimationFinished() {
    _canTap = true;
    if (_tapped) {
        _animator->SetTrigger("Close");
    }
}

void EffectDialog::OnCloseAnimationFinished() {
    // Emptied before the call, so it runs once.
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
    // The callback may have destroyed this dialog.
    if (!IsDestroyed()) {
        _dialogs->Hide(this);
    }
}

} // namespace Taleon
