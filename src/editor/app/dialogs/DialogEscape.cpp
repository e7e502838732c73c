/*
 * Lets Escape press the close button of the topmost dialog or, with no dialog open, of the newest
 * closable list on the screen. OnKey picks the candidate, and CloseButtonOf decides whether it may
 * be closed now. The button's own click is used, so closing takes the same path as with the mouse.
 */
#include "editor/app/dialogs/DialogEscape.h"

#include "core/ioc/AppContext.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon::Editor {

Ref<SceneObject> DialogEscape::CloseButtonOf(const Ref<SceneObject>& dialog) {
    // An object takes part by naming its button in "closeName". A button that is missing, hidden
    // or disabled gives null, and Escape then does nothing to that object.
    if (!dialog || !dialog->View().Has("closeName")) {
        return nullptr;
    }
    const QString name = dialog->View().Read<QString>("closeName");
    const Ref<SceneObject> close = name.isEmpty() ? nullptr : dialog->FindDescendant(name);
    if (!close || !close->IsActiveInHierarchy()) {
        return nullptr;
    }
    const Ref<Button> button = close->GetComponent<Button>();
    return button && button->IsInteractable() ? close : nullptr;
}

void DialogEscape::Awake() {
    Input::KeyPressed().Subscribe(this, &DialogEscape::OnKey);
}

void DialogEscape::OnKey(int key, Qt::KeyboardModifiers /*modifiers*/) {
    // Keys can arrive before the container exists, and Resolve below needs it.
    if (key != Qt::Key_Escape || !AppContext::Container()) {
        return;
    }
    const Ref<DialogManager> dialogs = AppContext::Resolve<DialogManager>();
    Ref<SceneObject> close;
    if (dialogs->HasAnyDialog()) {
        // If the top dialog has no usable button, the lists beneath it are not tried.
        close = CloseButtonOf(dialogs->TopOpenDialogObject());
    } else if (const Ref<SceneObject> screen = AppContext::Resolve<ScreenStructureManager>()->ScreenUiContainer()) {
        // The lists that a screen opens in its own container: the newest first.
        const std::vector<Ref<SceneObject>> children = screen->Children();
        for (auto child = children.rbegin(); child != children.rend() && !close; ++child) {
            close = (*child)->IsActiveInHierarchy() ? CloseButtonOf(*child) : nullptr;
        }
    }
    if (close) {
        close->GetComponent<Button>()->OnClick();
    }
}

} // namespace Taleon::Editor
