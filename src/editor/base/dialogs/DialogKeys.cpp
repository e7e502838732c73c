#include "editor/base/dialogs/DialogKeys.h"

#include "core/ioc/AppContext.h"
#include "editor/base/dialogs/ListNavigation.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "ui/binding/InputComponents.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Elements.h"
#include "ui/screens/ScreenStructureManager.h"

#include <algorithm>

namespace Taleon::Editor {

namespace {

/// Room kept between a control scrolled into view and the edge of its list.
constexpr float SCROLL_MARGIN = 24;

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

Ref<InputField> FocusedField(const Ref<SceneObject>& dialog) {
    for (const Ref<InputField>& field : dialog->GetComponentsInChildren<InputField>()) {
        if (field->Owner()->IsActiveInHierarchy() && field->IsFocused()) {
            return field;
        }
    }
    return nullptr;
}

bool AnyFieldFocused(const Ref<SceneObject>& dialog) {
    return bool(FocusedField(dialog));
}

/// A form (a dialog whose view names a `submitName`) has keys of its own: Return presses that button.
bool IsForm(const Ref<SceneObject>& dialog) {
    return dialog && dialog->View().Has("submitName") && !dialog->View().Read<QString>("submitName").isEmpty();
}

/// A form, or a dialog of lists and buttons whose view names the controls that Tab walks (`keyControls`): the ring
/// goes through them as through a form's, and Return or Space presses the ringed one.
bool IsWalked(const Ref<SceneObject>& dialog) {
    return IsForm(dialog) ||
           (dialog && dialog->View().Has("keyControls") && !dialog->View().Read<QString>("keyControls").isEmpty());
}

/// The topmost dialog's one-line and wrapping fields that can be typed in, in their order.
std::vector<Ref<InputField>> Fields(const Ref<SceneObject>& dialog) {
    std::vector<Ref<InputField>> fields;
    for (const Ref<InputField>& field : dialog->GetComponentsInChildren<InputField>()) {
        if (field->Owner()->IsActiveInHierarchy() && field->IsInteractable()) {
            fields.push_back(field);
        }
    }
    return fields;
}

bool IsTextArea(const Ref<InputField>& field) {
    auto* input = field->Owner()->View().Read<QObject*>("input");
    return input && input->inherits("QQuickTextEdit");
}

/// A field of several lines whose text may hold tabs takes Tab as text; any other leaves it to walk the form.
bool KeepsTabs(const Ref<InputField>& field) {
    const QmlObject view = field->Owner()->View();
    return IsTextArea(field) && (!view.Has("tabsAsText") || view.Read<bool>("tabsAsText"));
}

bool IsUsable(const Ref<SceneObject>& control) {
    if (const Ref<Dropdown> list = control->GetComponent<Dropdown>()) {
        return list->Interactable() && !list->IsEmpty();
    }
    if (const Ref<Selectable> selectable = control->GetComponent<Selectable>()) {
        return selectable->IsInteractable();
    }
    // A clickable tile, as a cast's.
    return control->GetComponent<UIClickComponent>() && control->IsInteractable();
}

/// A control of its own: what Tab stops at as a whole, whatever it holds.
bool IsControl(const Ref<SceneObject>& object) {
    return object->GetComponent<Selectable>() || object->GetComponent<Dropdown>() ||
           object->GetComponent<UIClickComponent>();
}

/// A field, or a control that can show the ring, while it is shown and can be used.
bool IsStop(const Ref<SceneObject>& object) {
    return object->IsActiveInHierarchy() && IsUsable(object) &&
           (object->GetComponent<InputField>() || object->View().Has("keyFocus"));
}

/// The stops inside an object, in their order: a tile and the buttons on it each.
void CollectStops(const Ref<SceneObject>& object, std::vector<Ref<SceneObject>>& stops) {
    if (!object->IsActiveSelf()) {
        return;
    }
    if (IsControl(object) && IsStop(object)) {
        stops.push_back(object);
    }
    for (const Ref<SceneObject>& child : object->Children()) {
        CollectStops(child, stops);
    }
}

/// Presses a button or a clickable tile, or clicks a toggle; a chosen tab stays chosen, as a click leaves it.
void Press(const Ref<SceneObject>& control) {
    if (const Ref<Button> button = control->GetComponent<Button>()) {
        button->OnClick();
    } else if (const Ref<UIClickComponent> click = control->GetComponent<UIClickComponent>()) {
        click->OnClick();
    } else if (const Ref<Toggle> toggle = control->GetComponent<Toggle>()) {
        if (!toggle->IsOn() || !control->GetComponent<Elements::TabItem>()) {
            toggle->Click();
        }
    }
}

/// What a form's view names in `keyControls`, in that order: its fields and controls, and for a list whose rows the
/// form makes as it fills, the rows' fields and controls in their order.
std::vector<Ref<SceneObject>> NamedStops(const Ref<SceneObject>& dialog) {
    std::vector<Ref<SceneObject>> stops;
    if (!dialog->View().Has("keyControls")) {
        return stops;
    }
    for (const QString& name : dialog->View().Read<QString>("keyControls").split(' ', Qt::SkipEmptyParts)) {
        const Ref<SceneObject> named = dialog->FindDescendant(name);
        if (!named || !named->IsActiveInHierarchy()) {
            continue;
        }
        if (IsControl(named)) {
            if (IsStop(named)) {
                stops.push_back(named);
            }
            continue;
        }
        CollectStops(named, stops);
    }
    return stops;
}

/// The controls of a form that show the ring while they have the keyboard: those of its named stops that are no
/// fields.
std::vector<Ref<SceneObject>> FormControls(const Ref<SceneObject>& dialog) {
    std::vector<Ref<SceneObject>> controls = NamedStops(dialog);
    std::erase_if(controls, [](const Ref<SceneObject>& stop) { return bool(stop->GetComponent<InputField>()); });
    return controls;
}

/// The places of a form that Tab goes through, in their order: the fields that `keyControls` does not name, in the
/// order of the template, then what it names, in its order.
std::vector<Ref<SceneObject>> FormStops(const Ref<SceneObject>& dialog) {
    const std::vector<Ref<SceneObject>> named = NamedStops(dialog);
    std::vector<Ref<SceneObject>> stops;
    for (const Ref<InputField>& field : Fields(dialog)) {
        if (std::ranges::find(named, field->Owner()) == named.end()) {
            stops.push_back(field->Owner());
        }
    }
    stops.insert(stops.end(), named.begin(), named.end());
    return stops;
}

/// The form's control that shows the keyboard's ring, or null.
Ref<SceneObject> RingedControl(const Ref<SceneObject>& dialog) {
    const std::vector<Ref<SceneObject>> controls = FormControls(dialog);
    const auto ringed = std::ranges::find_if(controls, HasKeyFocus);
    return ringed != controls.end() ? *ringed : nullptr;
}

/// What shows the ring in the topmost dialog: the focused answer of a question, the ringed control of a walked one.
Ref<SceneObject> RingOf(const Ref<SceneObject>& dialog) {
    if (IsQuestion(dialog)) {
        const std::vector<Ref<SceneObject>> answers = Answers(dialog);
        const auto focused = std::ranges::find_if(answers, HasKeyFocus);
        return focused != answers.end() ? *focused : nullptr;
    }
    return IsWalked(dialog) ? RingedControl(dialog) : nullptr;
}

bool ListExpanded(const Ref<SceneObject>& control) {
    return control->View().Has("expanded") && control->View().Read<bool>("expanded");
}

/// Puts the keyboard on one place of a form: a field takes the keys as text, a control shows the ring.
void SetFormStop(const Ref<SceneObject>& dialog, const Ref<SceneObject>& stop) {
    for (const Ref<SceneObject>& control : FormControls(dialog)) {
        if (ListExpanded(control)) {
            control->View().Write("expanded", false);
        }
        control->View().Write("keyFocus", control == stop);
    }
    for (const Ref<InputField>& field : Fields(dialog)) {
        if (field->Owner() == stop) {
            field->SetFocused(true);
        } else if (field->IsFocused()) {
            field->SetFocused(false);
        }
    }
    DialogKeys::ScrollIntoView(stop);
}

} // namespace

void DialogKeys::ScrollIntoView(const Ref<SceneObject>& control) {
    ScrollView::Reveal(control, SCROLL_MARGIN);
}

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
    if (top && (top != _armed.Lock() || top == _unstartedForm.Lock()) && IsWalked(top)) {
        StartForm(top);
    }
    if (IsWalked(top)) {
        DropRingForField(top);
        if (top == _armed.Lock()) {
            KeepRingInPlace(top);
            TakeFarRow(top);
        }
    }
    if (top != _armed.Lock()) {
        HandOverKeys(top, _armed.Lock());
        _ringed = {};
        _ringedPlace = -1;
        _followingPlace = false;
        _farRow.Stop();
    }
    _armed = top;
    _topField = top ? FocusedField(top) : nullptr;
    _sight.Follow(_farRow.Waiting() ? nullptr : RingOf(top));
}

void DialogKeys::HandOverKeys(const Ref<SceneObject>& top, const Ref<SceneObject>& before) {
    std::erase_if(_coveredFields, [](const auto& covered) { return !covered.first.Lock(); });
    if (before && top && before->IsActiveInHierarchy()) {
        _coveredFields.emplace_back(before, _topField);
    }
    const auto uncovered =
        std::ranges::find_if(_coveredFields, [&](const auto& covered) { return top && covered.first.Lock() == top; });
    if (uncovered == _coveredFields.end()) {
        return;
    }
    const Ref<InputField> field = uncovered->second.Lock();
    _coveredFields.erase(uncovered);
    if (field && field->Owner()->IsActiveInHierarchy() && !AnyFieldFocused(top) &&
        !(IsWalked(top) && RingedControl(top))) {
        field->SetFocused(true);
    }
}

void DialogKeys::KeepRingInPlace(const Ref<SceneObject>& form) {
    const std::vector<Ref<SceneObject>> stops = FormStops(form);
    const Ref<SceneObject> ringed = RingedControl(form);
    const Ref<SceneObject> lost = _ringed.Lock();
    const bool gone = _ringedPlace >= 0 && !ringed && (!lost || !lost->IsActiveInHierarchy());
    // Rows made again come over a few frames: the ring follows its place until a key moves it.
    const bool following = _followingPlace && ringed && ringed == lost;
    if ((gone || following) && !stops.empty() && !AnyFieldFocused(form)) {
        const Ref<SceneObject> place = stops[std::size_t(std::min(_ringedPlace, std::ptrdiff_t(stops.size()) - 1))];
        if (place != ringed) {
            SetFormStop(form, place);
        }
        _ringed = place;
        _followingPlace = true;
        return;
    }
    const auto at = ringed ? std::ranges::find(stops, ringed) : stops.end();
    _ringed = ringed;
    _ringedPlace = at != stops.end() ? at - stops.begin() : -1;
    _followingPlace = false;
}

// Once, as it first comes on top: back from a question over it, it keeps where the keyboard was. A form that fills
// its lists after it opened has no place to start at yet: it starts once one is there, unless the author has begun
// with the keys or the pointer meanwhile.
void DialogKeys::StartForm(const Ref<SceneObject>& form) {
    std::erase_if(_startedForms, [](const WeakRef<SceneObject>& started) { return !started.Lock(); });
    if (std::ranges::any_of(_startedForms,
                            [&](const WeakRef<SceneObject>& started) { return started.Lock() == form; })) {
        return;
    }
    if (AnyFieldFocused(form) || RingedControl(form) || TakeFirstPlace(form)) {
        _startedForms.emplace_back(form);
        _unstartedForm = {};
    } else {
        _unstartedForm = form;
    }
}

// A button is never where a form starts: a Return meant for something else would press it.
bool DialogKeys::TakeFirstPlace(const Ref<SceneObject>& form) {
    const std::vector<Ref<SceneObject>> stops = FormStops(form);
    const auto first = std::ranges::find_if(stops, [](const Ref<SceneObject>& stop) {
        return stop->GetComponent<InputField>() || stop->GetComponent<Dropdown>();
    });
    if (first == stops.end()) {
        return false;
    }
    SetFormStop(form, *first);
    return true;
}

// The author has begun on a form that had no place to start at: it no longer waits for one.
void DialogKeys::GiveUpStart() {
    if (const Ref<SceneObject> form = _unstartedForm.Lock()) {
        _startedForms.emplace_back(form);
    }
    _unstartedForm = {};
}

// A field that the pointer gave the keys to takes them from the ringed control, Space included.
void DialogKeys::DropRingForField(const Ref<SceneObject>& form) {
    if (!AnyFieldFocused(form)) {
        return;
    }
    for (const Ref<SceneObject>& control : FormControls(form)) {
        if (HasKeyFocus(control)) {
            control->View().Write("keyFocus", false);
        }
    }
}

void DialogKeys::Awake() {
    Input::KeyPressed().Subscribe(this, &DialogKeys::OnKey);
    Input::Pointer().Subscribe(this, &DialogKeys::OnPointer);
}

void DialogKeys::OnPointer(const PointerEvent& event) {
    if (event.Phase == PointerPhase::BEGAN) {
        GiveUpStart();
    }
}

void DialogKeys::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!AppContext::Container()) {
        return;
    }
    GiveUpStart();
    _followingPlace = false;
    _farRow.Stop();
    if (key == Qt::Key_Escape) {
        CloseTopmost();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!(modifiers & ~Qt::KeypadModifier)) {
            Answer();
        }
        Submit(modifiers.testFlag(Qt::ControlModifier));
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        MoveFocus(key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier));
    } else if (key == Qt::Key_Space || key == Qt::Key_Up || key == Qt::Key_Down) {
        UseControl(key);
    }
    if ((ListNavigation::IsArrow(key) || ListNavigation::IsPageKey(key)) && !(modifiers & ~Qt::KeypadModifier)) {
        MoveInList(key);
    }
}

// Only a form that was on top before this key came, as for a question.
void DialogKeys::Submit(bool withControl) const {
    const Ref<SceneObject> dialog = AppContext::Resolve<DialogManager>()->TopOpenDialogObject();
    if (!IsWalked(dialog) || dialog != _armed.Lock()) {
        return;
    }
    if (const Ref<SceneObject> ringed = RingedControl(dialog)) {
        // An open list takes the chosen line and folds; a closed one sends the form as a field would.
        if (ListExpanded(ringed)) {
            ringed->View().Write("expanded", false);
            return;
        }
        // A form's box is ticked by Space, and Return sends the form; elsewhere Return chooses it.
        if (ringed->GetComponent<Button>() || ringed->GetComponent<UIClickComponent>() ||
            (ringed->GetComponent<Toggle>() && !IsForm(dialog))) {
            Press(ringed);
            return;
        }
    }
    // In a field of several lines a plain Return starts a new line.
    const std::vector<Ref<InputField>> fields = Fields(dialog);
    const auto focused = std::ranges::find_if(fields, &InputField::IsFocused);
    if (focused != fields.end() && IsTextArea(*focused) && !withControl) {
        return;
    }
    // A form whose sending cannot be taken back (`returnSends: false`) sends only from its ringed button.
    if (dialog->View().Has("returnSends") && !dialog->View().Read<bool>("returnSends")) {
        return;
    }
    if (const Ref<SceneObject> submit = NamedButton(dialog, "submitName")) {
        submit->GetComponent<Button>()->OnClick();
    }
}

void DialogKeys::UseControl(int key) const {
    const Ref<SceneObject> dialog = AppContext::Resolve<DialogManager>()->TopOpenDialogObject();
    const Ref<SceneObject> ringed = IsWalked(dialog) && dialog == _armed.Lock() ? RingedControl(dialog) : nullptr;
    if (!ringed) {
        return;
    }
    const Ref<Dropdown> list = ringed->GetComponent<Dropdown>();
    if (key == Qt::Key_Space) {
        if (list) {
            ringed->View().Write("expanded", !ListExpanded(ringed));
        } else {
            Press(ringed);
        }
    } else if (list) {
        const int before = list->ValueIndex();
        list->SetValueIndex(std::clamp(before + (key == Qt::Key_Down ? 1 : -1), 0, list->OptionCount() - 1));
        // An open list tells its choice as it folds; a folded one is chosen at once, and the form follows it, as it
        // shows the fields of that choice.
        if (!ListExpanded(ringed) && list->ValueIndex() != before) {
            list->OnDropdownValueChanged(list->ValueIndex(), list->Value());
        }
    }
}

// A drop-down list keeps its Up and Down; a field its keys.
void DialogKeys::MoveInList(int key) {
    const Ref<SceneObject> dialog = AppContext::Resolve<DialogManager>()->TopOpenDialogObject();
    const Ref<SceneObject> ringed = IsWalked(dialog) && dialog == _armed.Lock() ? RingedControl(dialog) : nullptr;
    if (!ringed || !ListNavigation::InList(ringed) || ringed->GetComponent<Dropdown>() || AnyFieldFocused(dialog)) {
        return;
    }
    if (_farRow.Ask(ringed, key)) {
        return;
    }
    if (const Ref<SceneObject> next = ListNavigation::Next(ringed, FormStops(dialog), key)) {
        SetFormStop(dialog, next);
    }
}

void DialogKeys::TakeFarRow(const Ref<SceneObject>& dialog) {
    if (!_farRow.Waiting()) {
        return;
    }
    const Ref<SceneObject> far = _farRow.Take();
    const std::vector<Ref<SceneObject>> stops = far ? FormStops(dialog) : std::vector<Ref<SceneObject>>();
    if (std::ranges::find(stops, far) != stops.end()) {
        SetFormStop(dialog, far);
    }
}

void DialogKeys::MoveFormStop(const Ref<SceneObject>& dialog, bool forward) {
    const std::vector<Ref<InputField>> fields = Fields(dialog);
    const auto focused = std::ranges::find_if(fields, &InputField::IsFocused);
    if (focused != fields.end() && KeepsTabs(*focused)) {
        return;
    }
    const std::vector<Ref<SceneObject>> stops = FormStops(dialog);
    if (stops.empty()) {
        return;
    }
    const Ref<SceneObject> current = focused != fields.end() ? (*focused)->Owner() : RingedControl(dialog);
    const auto count = std::ptrdiff_t(stops.size());
    const auto at = std::ranges::find(stops, current);
    const std::ptrdiff_t index = at == stops.end() ? (forward ? -1 : count) : at - stops.begin();
    SetFormStop(dialog, stops[std::size_t(((index + (forward ? 1 : -1)) % count + count) % count)]);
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
    if (IsWalked(dialog)) {
        MoveFormStop(dialog, forward);
        return;
    }
    const std::vector<Ref<InputField>> fields = Fields(dialog);
    const auto focused = std::ranges::find_if(fields, &InputField::IsFocused);
    if (fields.empty()) {
        return;
    }
    if (focused != fields.end() && KeepsTabs(*focused)) {
        return;
    }
    const auto count = std::ptrdiff_t(fields.size());
    const std::ptrdiff_t at = focused == fields.end() ? (forward ? -1 : count) : focused - fields.begin();
    fields[std::size_t(((at + (forward ? 1 : -1)) % count + count) % count)]->SetFocused(true);
}

} // namespace Taleon::Editor
