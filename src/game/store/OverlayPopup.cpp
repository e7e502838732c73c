/*
 * Takes a pop-up from its opening animation to its removal and lets a host wait for it. The host
 * passes in a callback that sets a flag, and waits on that flag. `Close` reports at once, while
 * the object goes only when the "close" state has played.
 */
#include "game/store/OverlayPopup.h"

#include "core/scene/AdvancedAnimator.h"
#include "platform/async/FrameClock.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

void OverlayPopup::Describe(Describer<OverlayPopup>& d) {
    d.Bind(&OverlayPopup::_animator);
    d.OnClick("pfCrossButton", &OverlayPopup::Close);
    d.OnStateComplete("close", &OverlayPopup::OnClosed);
}

void OverlayPopup::Open(Action<> onClose) {
    _onClose = std::move(onClose);
    _animator->SetTrigger("Open");
}

void OverlayPopup::Close() {
    Owner()->SetInteractable(false);
    _animator->SetTrigger("Close");
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

Task<> OverlayPopup::CloseAfter(Task<bool> purchase) {
    Owner()->SetInteractable(false);
    // Closes on every way out, also when the purchase throws; its result is not looked at.
    const Finally close(Bind(this, &OverlayPopup::Close));
    co_await purchase;
}

void PopupHost::Describe(Injections<PopupHost>& d) {
    d.Inject(&PopupHost::_ui, &PopupHost::_screenStructure);
}

Task<> PopupHost::ShowPopup(ControllerType popup, InitParameter subject) {
    // Shared, since the callback may outlive this coroutine.
    const auto closed = std::make_shared<bool>(false);
    const Action<> onClose = [closed] { *closed = true; };
    _popup = (co_await _ui->CreateAsync(UiModel::Create(popup, {subject, onClose})))->Owner();
    _screenStructure->AttachToOverlay(_popup);
    co_await WaitUntil([closed] { return *closed; }, DestroyToken());
}

void PopupHost::OnDestroy() {
    if (_popup) {
        _popup->Destroy();
    }
}

} // namespace Taleon
