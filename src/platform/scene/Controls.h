#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

#include <QRectF>

class QObject;

#include <vector>

namespace Taleon {

/// A control that can be switched off for input. The switch is its object's.
class Selectable : public Component {
public:
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
};

/// The template's Button; added in code, it makes any object one. A drag in a scroll view cancels the click.
class Button final : public Selectable {
public:
    Event<> OnClick;

private:
    void OnAttached() override;
};

/// The touches of its object, in world positions. Adding it makes the object take touches.
class PointerArea final : public Component {
public:
    Event<Vector2> OnPointerDown;
    /// With the position and the movement since the last event.
    Event<Vector2, Vector2> OnDrag;
    /// Also when a scroll view takes the touch away.
    Event<Vector2> OnPointerUp;
    Event<> OnClick;

    Vector2 PressPosition() const { return _pressPosition; }
    /// Keeps an enclosing scroll view from taking the touches that begin here.
    void SetKeepsTouch(bool keeps);

private:
    void OnAttached() override;
    Vector2 Position() const;

    Vector2 _pressPosition;
    Vector2 _lastPosition;
};

/// The values of these controls signal synchronously, also when code changes them.
class Toggle final : public Selectable {
public:
    bool IsOn() const;
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    /// As a click does: on goes off unless its group keeps one on.
    void Click() { OnClicked(); }

    Event<bool> OnValueChanged;
    /// A click on a toggle that is on and stays on, since its group lets none go off: the toggle changes nothing
    /// and raises no value change, but whoever needs to know that the entry was clicked again hears it here.
    Event<> OnClickedWhileOn;

private:
    void OnAttached() override;
    void OnClicked();
    void OnChanged();

    bool _silent = false;
};

/// Lets only one of the toggles below its object be on.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff = false;
};

class InputField final : public Selectable {
public:
    QString Text() const;
    void SetText(const QString& text);
    void SetPlaceholder(const QString& text);
    void SetCharacterLimit(int limit);
    bool IsFocused() const;
    void SetFocused(bool focused);
    /// The caret as an index into Text(), tags included: a drawn sprite counts as its whole tag.
    int CaretPosition() const;
    /// Puts the caret there without selecting; an index inside a drawn sprite's tag goes to its end.
    void SetCaretPosition(int position);

    Event<QString> OnValueChanged;
    Event<QString> OnSubmit;
    Event<QString> OnEndEdit;
    Event<bool> OnFocusChanged;

private:
    void OnAttached() override;
};

/// The template's Dropdown: a list of texts, one of them chosen.
class DropdownField final : public Selectable {
public:
    QStringList Options() const;
    void SetOptions(const QStringList& options);
    int Value() const;
    void SetValue(int index);

    Event<int> OnValueChanged;

private:
    void OnAttached() override;
};

class Slider final : public Selectable {
public:
    float Value() const;
    void SetValue(float value);
    float MinValue() const;
    float MaxValue() const;
    void SetRange(float min, float max);

    Event<float> OnValueChanged;

private:
    void OnAttached() override;
};

/// Scrolls its child "Content", which grows with what is in it until code gives it a size.
class ScrollView final : public Component {
public:
    Ref<SceneObject> Content() const;
    /// How far the content has moved from its top left corner: right and down are positive.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset);
    Vector2 MaxOffset() const;
    /// 0 to 1; x is 0 at the left and y is 1 at the top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Of the offset, in units a second.
    Vector2 Velocity() const;
    void StopMovement();
    bool IsDragging() const;
    void SetAxes(bool horizontal, bool vertical);
    /// Scrolls each list that holds the control, the innermost first, until the whole control is in its view, with
    /// `margin` units of the list to spare where there is room. A list of a template that gave it no name, and so no
    /// component, scrolls too.
    static void Reveal(const Ref<SceneObject>& control, float margin);
    /// For each list that holds the control, the innermost first: where the control lies in the list's content, and
    /// the size of the list's view. What `Reveal` decides by; it changes as the lists' rows are laid out again, and
    /// not as they scroll.
    static std::vector<QRectF> Placement(const Ref<SceneObject>& control);
    /// The innermost list that holds the control, named or not, or null: two controls with the same one scroll
    /// together.
    static const QObject* InnermostList(const Ref<SceneObject>& control);

    /// With the normalised position.
    Event<Vector2> OnValueChanged;
    Event<> OnBeginDrag;
    Event<> OnEndDrag;

private:
    void OnAttached() override;
    QmlObject Flickable() const;
};

} // namespace Taleon
