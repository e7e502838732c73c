#include "platform/scene/Controls.h"

#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(DropdownField);
REGISTER_COMPONENT(InputField);
REGISTER_COMPONENT(PointerArea);
REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

bool Selectable::IsInteractable() const {
    return Owner()->IsInteractable();
}

void Selectable::SetInteractable(bool interactable) {
    Owner()->SetInteractable(interactable);
}

void Button::OnAttached() {
    Owner()->SetRaycastTarget(true);
    Owner()->View().Connect("clicked", this, [this] {
        if (IsActiveAndEnabled()) {
            OnClick();
        }
    });
}

void PointerArea::OnAttached() {
    Owner()->SetRaycastTarget(true);
    const QmlObject view = Owner()->View();
    view.Connect("pointerDown", this, [this] { OnPointerDown(_pressPosition = _lastPosition = Position()); });
    view.Connect("pointerMoved", this, [this] {
        const Vector2 position = Position();
        OnDrag(position, position - std::exchange(_lastPosition, position));
    });
    view.Connect("pointerUp", this, [this] { OnPointerUp(Position()); });
    view.Connect("clicked", this, [this] { OnClick(); });
}

Vector2 PointerArea::Position() const {
    return Stage::Get().ToWorld(Owner()->Item()->ScenePointer());
}

void PointerArea::SetKeepsTouch(bool keeps) {
    Owner()->Item()->SetKeepsTouch(keeps);
}

void Toggle::OnAttached() {
    Owner()->View().Connect("clicked", this, [this] { OnClicked(); });
    Owner()->View().Connect("checkedChanged", this, [this] { OnChanged(); });
}

bool Toggle::IsOn() const {
    return Owner()->View().Read<bool>("checked");
}

void Toggle::SetIsOn(bool on) {
    Owner()->View().Write("checked", on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _silent = true;
    SetIsOn(on);
    _silent = false;
}

void Toggle::OnClicked() {
    const auto group = Owner()->GetComponentInParent<ToggleGroup>();
    if (IsActiveAndEnabled() && (!IsOn() || !group || group->AllowSwitchOff)) {
        SetIsOn(!IsOn());
    }
}

void Toggle::OnChanged() {
    if (const auto group = Owner()->GetComponentInParent<ToggleGroup>(); group && IsOn()) {
        for (const Ref<Toggle>& other : group->Owner()->GetComponentsInChildren<Toggle>(true)) {
            if (other != this) {
                other->SetIsOn(false);
            }
        }
    }
    if (!_silent) {
        OnValueChanged(IsOn());
    }
}

void InputField::OnAttached() {
    const QmlObject view = Owner()->View();
    view.Connect("textChanged", this, [this] { OnValueChanged(Text()); });
    view.Connect("accepted", this, [this] { OnSubmit(Text()); });
    view.Connect("editingFinished", this, [this] { OnEndEdit(Text()); });
    view.Connect("editingChanged", this, [this] { OnFocusChanged(IsFocused()); });
}

QString InputField::Text() const {
    return Owner()->View().Read<QString>("text");
}

void InputField::SetText(const QString& text) {
    Owner()->View().Write("text", text);
}

void InputField::SetPlaceholder(const QString& text) {
    Owner()->View().Write("placeholder", text);
}

void InputField::SetCharacterLimit(int limit) {
    Owner()->View().Write("maximumLength", limit);
}

bool InputField::IsFocused() const {
    return Owner()->View().Read<bool>("editing");
}

void InputField::SetFocused(bool focused) {
    if (auto* input = Owner()->View().Read<QQuickItem*>("input")) {
        focused ? input->forceActiveFocus() : input->setFocus(false);
    }
}

void DropdownField::OnAttached() {
    Owner()->View().Connect("currentIndexChanged", this, [this] { OnValueChanged(Value()); });
}

QStringList DropdownField::Options() const {
    return Owner()->View().Read<QStringList>("options");
}

void DropdownField::SetOptions(const QStringList& options) {
    Owner()->View().Write("options", options);
}

int DropdownField::Value() const {
    return Owner()->View().Read<int>("currentIndex");
}

void DropdownField::SetValue(int index) {
    Owner()->View().Write("currentIndex", std::max(std::min(index, int(Options().size()) - 1), 0));
}

void Slider::OnAttached() {
    Owner()->View().Connect("valueChanged", this, [this] { OnValueChanged(Value()); });
}

float Slider::Value() const {
    return Owner()->View().Read<float>("value");
}

void Slider::SetValue(float value) {
    Owner()->View().Write("value", std::max(std::min(value, MaxValue()), MinValue()));
}

float Slider::MinValue() const {
    return Owner()->View().Read<float>("from");
}

float Slider::MaxValue() const {
    return Owner()->View().Read<float>("to");
}

void Slider::SetRange(float min, float max) {
    Owner()->View().Write("from", min);
    Owner()->View().Write("to", max);
    SetValue(Value());
}

void ScrollView::OnAttached() {
    for (const char* moved : {"contentXChanged", "contentYChanged"}) {
        Flickable().Connect(moved, this, [this] { OnValueChanged(NormalizedPosition()); });
    }
    Flickable().Connect("dragStarted", this, [this] { OnBeginDrag(); });
    Flickable().Connect("dragEnded", this, [this] { OnEndDrag(); });
}

QmlObject ScrollView::Flickable() const {
    return Owner()->View().Read<QObject*>("flickable");
}

Ref<SceneObject> ScrollView::Content() const {
    const auto* content = qobject_cast<NodeItem*>(Owner()->View().Read<QObject*>("content"));
    return content ? content->Owner : nullptr;
}

Vector2 ScrollView::Offset() const {
    return {Flickable().Read<float>("contentX"), Flickable().Read<float>("contentY")};
}

void ScrollView::SetOffset(Vector2 offset) {
    const Vector2 before = Offset();
    if (offset.X != before.X) {
        Flickable().Write("contentX", offset.X);
    }
    if (offset.Y != before.Y) {
        Flickable().Write("contentY", offset.Y);
    }
}

Vector2 ScrollView::MaxOffset() const {
    const Vector2 overflow = Content() ? Content()->Size() - Owner()->Size() : Vector2();
    return {std::max(overflow.X, 0.0F), std::max(overflow.Y, 0.0F)};
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 max = MaxOffset();
    return {max.X > 0 ? Offset().X / max.X : 0, max.Y > 0 ? 1 - Offset().Y / max.Y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    Owner()->ForceLayout();
    SetOffset(MaxOffset() * Vector2(position.X, 1 - position.Y));
}

Vector2 ScrollView::Velocity() const {
    return {Flickable().Read<float>("horizontalVelocity"), Flickable().Read<float>("verticalVelocity")};
}

void ScrollView::StopMovement() {
    Flickable().Call("cancelFlick");
}

bool ScrollView::IsDragging() const {
    return Flickable().Read<bool>("dragging");
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    Owner()->View().Write("horizontal", horizontal);
    Owner()->View().Write("vertical", vertical);
}

} // namespace Taleon
