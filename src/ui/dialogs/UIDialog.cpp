/*
 * Plays the opening and closing of dialogs and fogs, blocks input with an overlay, and sets up a
 * template's close button. A layer takes its canvas and optional animator when attached. Completed
 * animator states then drive the open flag and the close callback, while a layer without the
 * needed trigger moves on at once.
 */
#include "ui/dialogs/UIDialog.h"

#include "core/scene/AdvancedAnimator.h"
#include "core/scene/SceneObjectExtensions.h"
#include "platform/scene/Canvas.h"
#include "ui/binding/MethodBindings.h"

namespace Taleon {

REGISTER_COMPONENT(BaseDialog);

void DialogLayer::OnAttached() {
    _canvas = SceneObjectExtension::GetOrCreateComponent<Canvas>(Owner());
    _animator = FindAdvancedAnimator(Owner());
}

bool DialogLayer::HasTrigger(const QString& name) const {
    return _animator && _animator->HasAnimationParam(name);
}

void DialogLayer::PlayOpenAnimation() {
    if (HasTrigger(OPEN_ANIMATION)) {
        _animator->SetTrigger(OPEN_ANIMATION);
    }
}

void DialogLayer::PlayCloseAnimation(Action<> callback) {
    // Without the trigger or an active animator no close state would complete, and the caller
    // would wait for its callback forever.
    if (!HasTrigger(CLOSE_ANIMATION) || !_animator->IsActive()) {
        callback();
        return;
    }
    MethodBindings::StateComplete({*this, Owner(), Owner()}, _closeStateName, std::move(callback));
    _animator->SetTrigger(CLOSE_ANIMATION);
}

void DialogLayer::SetMuted(bool muted) {
    _canvas->SetEnabled(!muted);
}

void DialogLayer::SetOrder(int order) {
    _canvas->SetSortingOrder(order);
}

void UIDialog::Init(const QString& openStateName, const QString& closeStateName) {
    _closeStateName = closeStateName;
    if (_animator) {
        _animator->RegisterStateCompleteHandler(openStateName, this, [this] { _opened = true; });
    }
}

void UIDialog::PlayOpenAnimation() {
    // With no open trigger there is nothing to wait for, so the dialog counts as open now;
    // otherwise the handler from Init sets the flag.
    _opened = !HasTrigger(OPEN_ANIMATION);
    DialogLayer::PlayOpenAnimation();
}

void UIDialog::PlayCloseAnimation(Action<> callback) {
    _opened = false;
    DialogLayer::PlayCloseAnimation(std::move(callback));
}

bool UIDialog::IsDialogOpened() const {
    return _opened || !_animator || !Owner()->IsActiveInHierarchy();
}

void DialogInputLockFog::SetLockCount(int count) {
    _lockCount = count;
    // Created on first use and then just switched: after two locks and one unlock the count is 1
    // and the overlay stays active.
    if (!_inputLockFog) {
        _inputLockFog = SceneObject::Create(INPUT_LOCK_FOG_NAME, Owner());
        _inputLockFog->Stretch();
        _inputLockFog->SetRaycastTarget(true);
        _inputLockFog->AddComponent<Canvas>()->SetSortingOrder(INPUT_LOCK_CANVAS_ORDER);
    }
    _inputLockFog->SetActive(_lockCount > 0);
}

bool BaseDialog::ShowCloseButton() const {
    // A missing setting means the button is shown.
    return !Settings().Has("showCloseButton") || Settings().Read<bool>("showCloseButton");
}

void BaseDialog::Start() {
    const QString name = Settings().Has("closeButton") ? Settings().Read<QString>("closeButton") : "CloseButton";
    if (const Ref<SceneObject> button = Owner()->FindDescendant(name)) {
        button->SetActive(ShowCloseButton());
    }
}

} // namespace Taleon
