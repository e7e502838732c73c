/*
 * Opens and closes a menu by sending triggers to an animator, with _isOpened as the record of
 * which state it is in. The button toggles that flag, while Escape and a press outside go through
 * Close, which does nothing when the menu is already closed.
 */
#include "editor/base/ui/DropPanel.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateSettings.h"

namespace Taleon::Editor {

REGISTER_COMPONENT(DropPanel);

void DropPanel::Awake() {
    if (const Ref<SceneObject> button = Owner()->FindDescendant(Settings().Read<QString>("button"))) {
        _dropButton = button->GetComponent<Button>();
    }
    if (const Ref<SceneObject> animated = Owner()->FindDescendant(Settings().Read<QString>("animator"))) {
        _animator = animated->GetComponent<Animator>();
    }
    if (_dropButton) {
        _dropButton->OnClick.Subscribe(this, &DropPanel::OnDropClick);
    }
    // As any menu of a desktop program: Escape or a press elsewhere puts it away.
    Input::KeyPressed().Subscribe(this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) {
            Close();
        }
    });
    Input::Pointer().Subscribe(this, &DropPanel::OnPointer);
}

void DropPanel::OnPointer(const PointerEvent& event) {
    // A press on the owner's own area is left alone: if a press on a button there closed the menu,
    // the click after it would open it again.
    if (!_isOpened || event.Phase != PointerPhase::BEGAN || Owner()->WorldRect().Contains(event.Position)) {
        return;
    }
    // The animated node may reach beyond the owner's rectangle, so its own is tested too.
    if (_animator && _animator->Owner()->WorldRect().Contains(event.Position)) {
        return;
    }
    Close();
}

void DropPanel::OnDestroy() {
    if (_dropButton) {
        _dropButton->OnClick.Unsubscribe(this);
    }
}

void DropPanel::OnDropClick() {
    // The exchange yields the old state: from true the flag becomes false and CLOSE is sent.
    _animator->SetTrigger(std::exchange(_isOpened, !_isOpened) ? CLOSE : OPEN);
}

void DropPanel::Close() {
    if (std::exchange(_isOpened, false)) {
        _animator->SetTrigger(CLOSE);
    }
}

} // namespace Taleon::Editor
