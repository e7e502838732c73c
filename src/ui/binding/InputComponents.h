#pragma once

#include "platform/scene/Component.h"
#include "ui/gestures/Gestures.h"

namespace Taleon {

class IGestureService;

/// Reports every click on an object that is not a button.
class UIClickComponent final : public Component {
public:
    Event<> OnClick;

private:
    void OnAttached() override;
};

/// Reports every change of its object's drop-down.
class UIDropdownComponent final : public Component {
public:
    Event<int> OnDropdownEvent;

private:
    void OnAttached() override;
};

/// The base of the components that filter the gesture service's gestures for one object.
class GestureComponent : public Component {
protected:
    void Awake() override;

    Ref<IGestureService> _gestureService;
};

/// Reports any tap anywhere, from its first frame on.
class UITapComponent final : public GestureComponent {
public:
    Event<Tap> OnTouch;
    bool Enabled = true;

private:
    void Start() override;
    void OnDestroy() override;
    void OnTap(const Tap& tap);
};

/// Reports a finger going down, or lifting, anywhere, from its first frame on.
class UIAnyTouchComponent final : public GestureComponent {
public:
    Event<AnyTouch> OnTouch;
    bool Enabled = true;
    bool FireOnUp = false;

private:
    void Start() override;
    void OnDestroy() override;
    void OnAnyTouch(const AnyTouch& touch);
};

/// Reports a double tap when its object is the topmost under it.
class UIDoubleTapComponent final : public GestureComponent {
public:
    Event<> OnDoubleTap;

private:
    void Start() override;
    void OnDestroy() override;
    void OnTap(const Tap& tap);
};

/// Reports a long press on its object, covered or not.
class UILongPressComponent final : public GestureComponent {
public:
    Event<> OnPress;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTap(const Tap& tap);
};

/// Reports a swipe that starts where its object is the topmost.
class UISwipeComponent final : public GestureComponent {
public:
    Event<Swipe> OnSwipe;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSwiped(const Swipe& swipe);
};

/// Reports drags of its object from two sources, the object's own touches and the gesture service. Whichever starts a
/// drag owns it to its end.
class UIDragComponent final : public GestureComponent {
public:
    Event<Drag> OnDragged;
    Event<Drag> OnDragComplete;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerDrag(const Drag& drag);
    void OnPointerUp(const Drag& drag);
    void OnGestureDrag(const Drag& drag);
    void OnGestureComplete(const Drag& drag);

    bool _draggedByEngine = false;
    bool _draggedByFingers = false;
    bool _firstDragged = false;
};

} // namespace Taleon
