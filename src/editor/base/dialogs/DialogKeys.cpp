#include "editor/base/dialogs/DialogKeys.h"

#include "core/ioc/AppContext.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon::Editor {

namespace {

/// The dialog's pressable button that its view names by `property` ("closeName", "defaultName"), or null.
Ref<SceneObject> NamedButton(const Ref<SceneObject>& dialog, const char* property) {
    if (!dialog || !dialog->View().Has(property)) {
        return nullptr;
    }
    const QString name = dialog->View().Read<QString>(property);
    const Ref<SceneObject> found = name.isEmpty() ? nullptr : dialog->FindDescendant(name);
    if (!found || !found->IsActiveInHierarchy()) {
        return nullptr;
    }
    const Ref<Button> button = found->GetComponent<Button>();
    return button && button->IsInteractable() ? found : nullptr;
}

bool IsQuestion(const Ref<SceneObject>& dialog) {
    return dialog && dialog->View().Has("defaultName") && !dialog->View().Read<QString>("defaultName").isEmpty();
}

bool HasKeyFocus(const Ref<SceneObject>& button) {
    return button->View().Read<bool>("keyFocus");
}

/// The answers of a question in their order on screen, which Tab goes through: its pressable buttons that can show
/// the keyboard's focus, the close button left out.
std::vector<Ref<SceneObject>> Answers(const Ref<SceneObject>& dialog) {
    const QString closeName = dialog->View().Has("closeName") ? dialog->View().Read<QString>("closeName") : QString();
    std::vector<Ref<SceneObject>> answers;
    for (const Ref<Button>& button : dialog->GetComponentsInChildren<Button>()) {
        const Ref<SceneObject> object = button->Owner();
        if (object->IsActiveInHierarchy() && button->IsInteractable() && object->View().Has("keyFocus") &&
            (closeName.isEmpty() || object->Name() != closeName)) {
            answers.push_back(object);
        }
    }
    return answers;
}

void SetKeyFocus(const Ref<SceneObject>& dialog, const Ref<SceneObject>& focused) {
    for (const Ref<Button>& button : dialog->GetComponentsInChildren<Button>()) {
        if (button->Owner()->View().Has("keyFocus")) {
            button->Owner()->View().Write("keyFocus", button->Owner() == focused);
        }
    }
}

bool AnyFieldFocused(const Ref<SceneObject>& dialog) {
    return std::ranges::any_of(dialog->GetComponentsInChildren<InputField>(), [](const Ref<InputField>& field) {
        return field->Owner()->IsActiveInHierarchy() && field->IsFocused();
    });
}

} // namespace

Ref<SceneObject> DialogKeys::CloseButtonOf(const Ref<SceneObject>& dialog) {
    const Ref<SceneObject> close = NamedButton(dialog, "closeName");
    return close ? close : NamedButton(dialog, "cancelName");
}

void DialogKeys::Update() {
    const Ref<SceneObject> top =
        AppContext::Container() ? AppContext::Resolve<DialogManager>()->TopOpenDialogObject() : nullptr;
    if (top && top != _armed.Lock() && IsQuestion(top)) {
        const std::vector<Ref<SceneObject>> answers = Answers(top);
        if (std::ranges::none_of(answers, HasKeyFocus)) {
            SetKeyFocus(top, NamedButton(top, "defaultName"));
        }
    }
    _armed = top;
}

void DialogKeys::Awake() {
    Input::KeyPressed().Subscribe(this, &DialogKeys::OnKey);
}

void DialogKeys::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!AppContext::Container()) {
        return;
    }
    if (key == Qt::Key_Escape) {
        CloseTopmost();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!(modifiers & ~Qt::KeypadModifier)) {
            Answer();
        }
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

// Only a question that was on top before this key came: the key that opened it does not answer it.
void DialogKeys::Answer() const {
    const Ref<SceneObject> dialog = AppContext::Resolve<DialogManager>()->TopOpenDialogObject();
    if (!IsQuestion(dialog) || dialog != _armed.Lock() || AnyFieldFocused(dialog)) {
        return;
    }
    const std::vector<Ref<SceneObject>> answers = Answers(dialog);
    const auto focused = std::ranges::find_if(answers, HasKeyFocus);
    const Ref<SceneObject> chosen = focused != answers.end() ? *focused : NamedButton(dialog, "defaultName");
    if (chosen) {
        chosen->GetComponent<Button>()->OnClick();
    }
}

void DialogKeys::MoveAnswerFocus(const Ref<SceneObject>& dialog, bool forward) {
    const std::vector<Ref<SceneObject>> answers = Answers(dialog);
    if (answers.empty()) {
        return;
    }
    const auto count = std::ptrdiff_t(answers.size());
    const auto focused = std::ranges::find_if(answers, HasKeyFocus);
    const std::ptrdiff_t at = focused == answers.end() ? (forward ? -1 : count) : focused - answers.begin();
    SetKeyFocus(dialog, answers[std::size_t(((at + (forward ? 1 : -1)) % count + count) % count)]);
}

void DialogKeys::MoveFocus(bool forward) const {
    const Ref<DialogManager> dialogs = AppContext::Resolve<DialogManager>();
    const Ref<SceneObject> dialog = dialogs->TopOpenDialogObject();
    if (!dialog || std::ranges::any_of(_ownTab, [&](ControllerType own) { return dialogs->IsDialogTop(own); })) {
        return;
    }
    if (IsQuestion(dialog)) {
        MoveAnswerFocus(dialog, forward);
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
