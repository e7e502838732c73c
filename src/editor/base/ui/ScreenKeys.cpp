#include "editor/base/ui/ScreenKeys.h"

#include "core/ioc/AppContext.h"
#include "editor/base/dialogs/DialogKeys.h"
#include "editor/base/dialogs/ListNavigation.h"
#include "editor/base/ui/DropPanel.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "ui/binding/InputComponents.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/forms/Elements.h"
#include "ui/screens/ScreenManager.h"

#include <algorithm>

namespace Taleon::Editor {
namespace {

/// The presses that the ring may go back to.
constexpr std::size_t MAX_PRESSED = 8;
/// How long a screen come back to looks for the control that left it: about ten seconds.
constexpr int COMING_BACK_FRAMES = 600;

bool IsTextArea(const Ref<InputField>& field) {
    auto* input = field->Owner()->View().Read<QObject*>("input");
    return input && input->inherits("QQuickTextEdit");
}

Ref<InputField> UsableField(const Ref<SceneObject>& object) {
    const Ref<InputField> field = object->GetComponent<InputField>();
    return field && field->IsInteractable() ? field : nullptr;
}

/// A control that can show the ring and be pressed now: a button, a toggle or a clickable tile, on the screen and not
/// faded out, as a closed menu's are.
bool IsRingable(const Ref<SceneObject>& object) {
    if (!object->View().Has("keyFocus") || !object->IsInteractable() || !object->View().Read<bool>("visible")) {
        return false;
    }
    if (const Ref<Selectable> control = object->GetComponent<Button>()) {
        return control->IsInteractable();
    }
    if (const Ref<Selectable> control = object->GetComponent<Toggle>()) {
        return control->IsInteractable();
    }
    return bool(object->GetComponent<UIClickComponent>());
}

void Collect(const Ref<SceneObject>& object, std::vector<Ref<SceneObject>>& stops) {
    if (!object->IsActiveSelf()) {
        return;
    }
    if (IsRingable(object) || UsableField(object)) {
        stops.push_back(object);
    }
    for (const Ref<SceneObject>& child : object->Children()) {
        Collect(child, stops);
    }
}

Ref<InputField> FocusedField(const std::vector<Ref<SceneObject>>& stops) {
    for (const Ref<SceneObject>& stop : stops) {
        if (const Ref<InputField> field = UsableField(stop); field && field->IsFocused()) {
            return field;
        }
    }
    return nullptr;
}

/// What took the place of a control that hid itself, as a mode's Start takes the place of the button that began the
/// mode: the nearest control beside it, after it else before it, that can show the ring now. Null where what held it
/// went too, as a mode's row of buttons goes with its Cancel.
Ref<SceneObject> HeirOf(const Ref<SceneObject>& gone) {
    const Ref<SceneObject> parent = gone->Parent();
    if (!parent || !parent->IsActiveInHierarchy()) {
        return nullptr;
    }
    const std::vector<Ref<SceneObject>> siblings = parent->Children();
    const auto at = std::ranges::find(siblings, gone);
    if (at == siblings.end()) {
        return nullptr;
    }
    const auto takesTheRing = [](const Ref<SceneObject>& sibling) {
        return sibling->IsActiveInHierarchy() && IsRingable(sibling);
    };
    if (const auto after = std::find_if(at + 1, siblings.end(), takesTheRing); after != siblings.end()) {
        return *after;
    }
    const auto before = std::find_if(std::make_reverse_iterator(at), siblings.rend(), takesTheRing);
    return before != siblings.rend() ? *before : nullptr;
}

/// Where the keys left each screen, by the screen's type: the control that was pressed.
std::map<QString, std::pair<QStringList, int>>& LeftPlaces() {
    static std::map<QString, std::pair<QStringList, int>> places;
    return places;
}

} // namespace

void ScreenKeys::Awake() {
    Input::KeyPressed().Subscribe(this, &ScreenKeys::OnKey);
    Input::Pointer().Subscribe(this, &ScreenKeys::OnPointer);
}

// The screen's type is known once it has started, not yet as it adds its keys.
void ScreenKeys::Start() {
    if (!AppContext::Container()) {
        return;
    }
    _screen = AppContext::Resolve<ScreenManager>()->CurrentScreenType().Name();
    const auto left = LeftPlaces().find(_screen);
    if (left != LeftPlaces().end()) {
        _comingBack = Place{left->second.first, left->second.second};
        LeftPlaces().erase(left);
    }
}

void ScreenKeys::OnDestroy() {
    Input::KeyPressed().Unsubscribe(this);
    Input::Pointer().Unsubscribe(this);
    // Left by a control that the keys pressed: coming back, the ring is there again.
    if (_leftBy && !_screen.isEmpty()) {
        LeftPlaces()[_screen] = {_leftBy->Path, _leftBy->Ordinal};
    }
}

// Only a control that went away once pressed and is back (a mode's button, while its mode lasted): one that opened a
// question or a window stayed, and the ring has no business going back to it from elsewhere.
Ref<SceneObject> ScreenKeys::ModeStarter() const {
    for (auto pressed = _pressed.rbegin(); pressed != _pressed.rend(); ++pressed) {
        const Ref<SceneObject> control = pressed->Control.Lock();
        if (control && pressed->WentAway && control->IsActiveInHierarchy() && IsRingable(control)) {
            return control;
        }
    }
    return nullptr;
}

QStringList ScreenKeys::PathOf(const Ref<SceneObject>& control) const {
    QStringList path;
    for (Ref<SceneObject> up = control; up && up != Owner(); up = up->Parent()) {
        path.prepend(up->Name());
    }
    return path;
}

ScreenKeys::Place ScreenKeys::PlaceOf(const Ref<SceneObject>& control) const {
    Place place{.Path = PathOf(control)};
    for (const Ref<SceneObject>& stop : Stops()) {
        if (stop == control) {
            break;
        }
        place.Ordinal += PathOf(stop) == place.Path ? 1 : 0;
    }
    return place;
}

Ref<SceneObject> ScreenKeys::FindPlace(const Place& place, bool orLast) const {
    int ordinal = 0;
    Ref<SceneObject> last;
    for (const Ref<SceneObject>& stop : Stops()) {
        if (PathOf(stop) != place.Path) {
            continue;
        }
        if (ordinal++ == place.Ordinal) {
            return IsRingable(stop) ? stop : nullptr;
        }
        last = IsRingable(stop) ? stop : nullptr;
    }
    return orLast ? last : nullptr;
}

// Rows made again come one after another: the ring stands on the last of them until the one at its place is made.
void ScreenKeys::FollowLostPlace() {
    const Ref<SceneObject> screenRinged = _screenRinged.Lock();
    if (!_lostPlace && _screenPlace && (!screenRinged || !screenRinged->IsActiveInHierarchy())) {
        _lostPlace = _screenPlace;
        _screenPlace.reset();
        _screenRinged = nullptr;
        _followFrames = COMING_BACK_FRAMES;
    }
    if (!_lostPlace || _armed.Lock() != Owner()) {
        return;
    }
    if (--_followFrames <= 0) {
        _lostPlace.reset();
        return;
    }
    const Ref<SceneObject> exact = FindPlace(*_lostPlace);
    const Ref<SceneObject> place = exact ? exact : FindPlace(*_lostPlace, true);
    if (place && place != _ringed.Lock()) {
        const Place lost = *_lostPlace;
        SetRing(place);
        _lostPlace = lost;
    }
    if (exact) {
        _lostPlace.reset();
    }
}

void ScreenKeys::Update() {
    _armed = HasKeyboard() ? Layer() : nullptr;
    std::erase_if(_pressed, [](const Pressed& pressed) { return !pressed.Control.Lock(); });
    for (Pressed& pressed : _pressed) {
        pressed.WentAway = pressed.WentAway || !pressed.Control.Lock()->IsActiveInHierarchy();
    }
    const Ref<SceneObject> ringed = _ringed.Lock();
    if (ringed && (!ringed->IsActiveInHierarchy() || !IsRingable(ringed))) {
        SetRing(nullptr);
        if (ringed == _screenRinged.Lock() || !_screenRinged.Lock()) {
            if (const Ref<SceneObject> heir = HeirOf(ringed)) {
                _screenRinged = heir;
            } else if (!_pressed.empty() && _pressed.back().Control.Lock() == ringed) {
                // A pressed control that went with what it did (a mode's Cancel): the ring goes back to what started
                // it.
                _screenRinged = ModeStarter();
            }
        }
    }
    FollowLostPlace();
    if (_farRow.Waiting() && _armed.Lock() == Owner()) {
        if (const Ref<SceneObject> far = _farRow.Take()) {
            SetRing(far);
        }
    }
    // The screen's rows may come over many frames; a place that never comes is given up after a while.
    if (_comingBack && ++_comingBackFrames > COMING_BACK_FRAMES) {
        _comingBack.reset();
    }
    if (_comingBack && !_ringed.Lock() && _armed.Lock() == Owner()) {
        if (const Ref<SceneObject> back = FindPlace(*_comingBack)) {
            _comingBack.reset();
            SetRing(back);
        }
    }
    // Back on the screen from what lay over it: the ring is where the author left it, as the opener of a dialog or a
    // menu whose row closed the menu.
    const Ref<SceneObject> before = _screenRinged.Lock();
    if (!_ringed.Lock() && before && _armed.Lock() == Owner() && before->IsActiveInHierarchy() && IsRingable(before)) {
        SetRing(before);
    }
    // A far row on its way is what the list scrolls to, not the control that had the ring.
    _sight.Follow(_armed.Lock() && !_farRow.Waiting() ? _ringed.Lock() : nullptr);
}

bool ScreenKeys::HasKeyboard() const {
    if (_held || !AppContext::Container() || AppContext::Resolve<DialogManager>()->HasAnyDialog()) {
        return false;
    }
    return std::ranges::none_of(Owner()->GetComponentsInChildren<DropdownField>(), [](const Ref<DropdownField>& list) {
        return list->Owner()->View().Read<bool>("expanded");
    });
}

/// What lies over the rest and has the keys: an open menu, else the newest list that the screen opened in its own
/// container, else the whole screen.
Ref<SceneObject> ScreenKeys::Layer() const {
    for (const Ref<DropPanel>& menu : Owner()->GetComponentsInChildren<DropPanel>()) {
        if (menu->IsOpened()) {
            return menu->Owner();
        }
    }
    const std::vector<Ref<SceneObject>> children = Owner()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->IsActiveInHierarchy() && DialogKeys::CloseButtonOf(*child)) {
            return *child;
        }
    }
    return Owner();
}

std::vector<Ref<SceneObject>> ScreenKeys::Stops() const {
    std::vector<Ref<SceneObject>> stops;
    Collect(Layer(), stops);
    return stops;
}

void ScreenKeys::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!HasKeyboard() || Layer() != _armed.Lock()) {
        return;
    }
    _comingBack.reset();
    _lostPlace.reset();
    _farRow.Stop();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const Ref<InputField> field = FocusedField(Stops());
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // A field of several lines takes the Tab as text.
        if (!(field && IsTextArea(field))) {
            MoveAlong(key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier));
        }
        return;
    }
    if (field) {
        return;
    }
    if ((key == Qt::Key_Escape && !modifiers) || (key == Qt::Key_Left && alt)) {
        // Over the screen, Escape closes what lies there on its own.
        if (Back && Layer() == Owner()) {
            Back();
        }
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !alt) {
        Press();
    } else if ((ListNavigation::IsArrow(key) || ListNavigation::IsPageKey(key)) && !(modifiers & ~Qt::KeypadModifier)) {
        MoveToward(key);
    }
}

void ScreenKeys::OnPointer(const PointerEvent& event) {
    if (event.Phase == PointerPhase::BEGAN) {
        SetRing(nullptr);
        _screenRinged = nullptr;
        _screenPlace.reset();
        _lostPlace.reset();
        _farRow.Stop();
        _pressed.clear();
        _comingBack.reset();
        _leftBy.reset();
    }
}

void ScreenKeys::MoveAlong(bool forward) {
    const std::vector<Ref<SceneObject>> stops = Stops();
    if (stops.empty()) {
        return;
    }
    const Ref<InputField> field = FocusedField(stops);
    const Ref<SceneObject> current = field ? field->Owner() : _ringed.Lock();
    const auto count = std::ptrdiff_t(stops.size());
    const auto at = std::ranges::find(stops, current);
    const std::ptrdiff_t index = at == stops.end() ? (forward ? -1 : count) : at - stops.begin();
    SetRing(stops[std::size_t(((index + (forward ? 1 : -1)) % count + count) % count)]);
}

// An arrow without a ring starts the walk as Tab does; a page key without one has no list to page.
void ScreenKeys::MoveToward(int key) {
    const Ref<SceneObject> current = _ringed.Lock();
    if (!current) {
        if (ListNavigation::IsArrow(key)) {
            MoveAlong(true);
        }
        return;
    }
    if (_farRow.Ask(current, key)) {
        return;
    }
    if (const Ref<SceneObject> next = ListNavigation::Next(current, Stops(), key)) {
        SetRing(next);
    }
}

void ScreenKeys::Press() {
    const Ref<SceneObject> ringed = _ringed.Lock();
    if (!ringed || !IsRingable(ringed)) {
        return;
    }
    std::erase_if(_pressed, [&](const Pressed& pressed) { return pressed.Control.Lock() == ringed; });
    _pressed.push_back({ringed, false});
    if (_pressed.size() > MAX_PRESSED) {
        _pressed.erase(_pressed.begin());
    }
    // Where the screen may be left from; what it was is read while it is still there.
    _leftBy = PlaceOf(ringed);
    if (const Ref<Button> button = ringed->GetComponent<Button>()) {
        button->OnClick();
    } else if (const Ref<Toggle> toggle = ringed->GetComponent<Toggle>()) {
        // A tab that is chosen stays chosen, as a click leaves it.
        if (!toggle->IsOn() || !ringed->GetComponent<Elements::TabItem>()) {
            toggle->SetIsOn(!toggle->IsOn());
        }
    } else if (const Ref<UIClickComponent> click = ringed->GetComponent<UIClickComponent>()) {
        click->OnClick();
    }
}

/// A field takes the keys as text, a control shows the ring: never both.
void ScreenKeys::SetRing(const Ref<SceneObject>& control) {
    const Ref<SceneObject> before = _ringed.Lock();
    if (before && before != control && !::Taleon::IsDestroyed(before)) {
        before->View().Write("keyFocus", false);
    }
    _ringed = nullptr;
    if (!control) {
        return;
    }
    for (const Ref<SceneObject>& stop : Stops()) {
        if (const Ref<InputField> field = UsableField(stop); field && field->IsFocused() && stop != control) {
            field->SetFocused(false);
        }
    }
    if (const Ref<InputField> field = UsableField(control)) {
        field->SetFocused(true);
    } else {
        control->View().Write("keyFocus", true);
        _ringed = control;
    }
    // A field of the screen has the keys now, or a control; one of what lies over the screen leaves the screen's.
    if (Layer() == Owner()) {
        _screenRinged = _ringed;
        _screenPlace = _ringed.Lock() ? std::optional(PlaceOf(control)) : std::nullopt;
        _lostPlace.reset();
    }
    DialogKeys::ScrollIntoView(control);
}

} // namespace Taleon::Editor
