#include "editor/base/dialogs/DialogKeys.h"

#include "core/ioc/AppContext.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon::Editor {

Ref<SceneObject> DialogKeys::CloseButtonOf(const Ref<SceneObject>& dialog) {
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

void DialogKeys::Awake() {
    Input::KeyPressed().Subscribe(this, &DialogKeys::OnKey);
}

void DialogKeys::OnKey(int key, Qt::KeyboardModifiers /*modifiers*/) {
    if (!AppContext::Container()) {
        return;
    }
    if (key == Qt::Key_Escape) {
        CloseTopmost();
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        MoveFocus(key == Qt::Key_Tab);
    }
}

bool DialogKeys::CloseOpenList(const Ref<SceneObject>& below) {
    if (!below) {
        return false;
    }
    for (const Ref<DropdownField>& list : below->GetComponentsInChildren<DropdownField>()) {
        if (list->Owner()->IsActiveInHierarchy() && list->Owner()->View().Read<bool>("expanded")) {
            list->Owner()->View().Write("expanded", false);
            return true;
        }
    }
    return false;
}

void DialogKeys::CloseTopmost() {
    const Ref<DialogManager> dialogs = AppContext::Resolve<DialogManager>();
    Ref<SceneObject> close;
    // An open drop-down list goes first, and alone: the dialog or the screen under it stays.
    if (CloseOpenList(dialogs->HasAnyDialog() ? dialogs->TopOpenDialogObject()
                                              : AppContext::Resolve<ScreenStructureManager>()->ScreenUiContainer())) {
        return;
    }
    if (dialogs->HasAnyDialog()) {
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

void DialogKeys::MoveFocus(bool forward) const {
    const Ref<DialogManager> dialogs = AppContext::Resolve<DialogManager>();
    const Ref<SceneObject> dialog = dialogs->TopOpenDialogObject();
    if (!dialog || std::ranges::any_of(_ownTab, [&](ControllerType own) { return dialogs->IsDialogTop(own); })) {
        return;
    }
    std::vector<Ref<InputField>> fields;
    for (const Ref<InputField>& field : dialog->GetComponentsInChildren<InputField>()) {
        if (field->Owner()->IsActiveInHierarchy() && field->IsInteractable()) {
            fields.push_back(field);
        }
    }
    const auto focused = std::ranges::find_if(fields, &InputField::IsFocused);
    if (fields.empty()) {
        return;
    }
    if (focused != fields.end()) {
        // A wrapping field has taken the Tab as text.
        auto* input = (*focused)->Owner()->View().Read<QObject*>("input");
        if (input && input->inherits("QQuickTextEdit")) {
            return;
        }
    }
    const auto count = std::ptrdiff_t(fields.size());
    const std::ptrdiff_t at = focused == fields.end() ? (forward ? -1 : count) : focused - fields.begin();
    fields[std::size_t(((at + (forward ? 1 : -1)) % count + count) % count)]->SetFocused(true);
}

} // namespace Taleon::Editor
