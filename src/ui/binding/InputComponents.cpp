/*
 * Turns pointer input and the gesture service's gestures into events on single scene objects. The
 * gesture components get the service in Awake, register a member function there or in Start, and
 * in OnDestroy remove it by the same object and function pair. In between, their handlers drop
 * gestures that fail a flag or a hit test against the owner. The drag component also listens to
 * the object's PointerArea and uses two flags to keep both sources from reporting one drag.
 */
#include "ui/binding/InputComponents.h"

#include "core/ioc/AppContext.h"
#include "core/scene/SceneObjectExtensions.h"
#include "platform/scene/Controls.h"
#include "ui/gestures/IGestureService.h"

namespace Taleon {

using SceneObjectExtension::GetOrCreateComponent;

void UIClickComponent::OnAttached() {
    GetOrCreateComponent<PointerArea>(Owner())->OnClick.Subscribe(this, [this] { OnClick(); });
}

void UIDropdownComponent::OnAttached() {
    // Unlike the PointerArea above, the field is not created here, so it must be on the object
    // before this component is attached.
    Owner()->GetComponent<DropdownField>()->OnValueChanged.Subscribe(this,
                                                                     [this](int index) { OnDropdownEvent(index); });
}

void GestureComponent::Awake() {
    _gestureService = AppContext::Resolve<IGestureService>();
}

void UITapComponent::Start() {
    _gestureService->AddTapHandler({this, &UITapComponent::OnTap}, false);
}

void UITapComponent::OnDestroy() {
    _gestureService->RemoveTapHandler({this, &UITapComponent::OnTap});
}

void UITapComponent::OnTap(const Tap& tap) {
    // The handler stays registered while Enabled is false, so switching it back takes effect with
    // the next tap.
    if (Enabled) {
        OnTouch(tap);
    }
}

void UIAnyTouchComponent::Start() {
    _gestureService->AddAnyTouchHandler({this, &UIAnyTouchComponent::OnAnyTouch}, false);
}

void UIAnyTouchComponent::OnDestroy() {
    _gestureService->RemoveAnyTouchHandler({this, &UIAnyTouchComponent::OnAnyTouch});
}

void UIAnyTouchComponent::OnAnyTouch(const AnyTouch& touch) {
    // FireOnUp picks one of the two phases: false passes touches whose IsGestureBegin is true,
    // true passes those where it is false.
    if (Enabled && touch.IsGestureBegin != FireOnUp) {
        OnTouch(touch);
    }
}

void UIDoubleTapComponent::Start() {
    Owner()->SetRaycastTarget(true);
    _gestureService->AddDoubleTapHandler({this, &UIDoubleTapComponent::OnTap}, false);
}

void UIDoubleTapComponent::OnDestroy() {
    _gestureService->RemoveDoubleTapHandler({this, &UIDoubleTapComponent::OnTap});
}

void UIDoubleTapComponent::OnTap(const Tap& tap) {
    if (tap.IsFirstTapped(Owner())) {
        OnDoubleTap();
    }
}

void UILongPressComponent::Awake() {
    // Sets _gestureService, which the registration below dereferences, so the base call has to
    // come first.
    GestureComponent::Awake();
    Owner()->SetRaycastTarget(true);
    _gestureService->AddLongTapHandler({this, &UILongPressComponent::OnTap}, false);
}

void UILongPressComponent::OnDestroy() {
    _gestureService->RemoveLongTapHandler({this, &UILongPressComponent::OnTap});
}

void UILongPressComponent::OnTap(const Tap& tap) {
    if (tap.IsUITapped(Owner())) {
        OnPress();
    }
}

void UISwipeComponent::Awake() {
    GestureComponent::Awake();
    Owner()->SetRaycastTarget(true);
    _gestureService->AddSwipeHandler({this, &UISwipeComponent::OnSwiped}, false);
}

void UISwipeComponent::OnDestroy() {
    _gestureService->RemoveSwipeHandler({this, &UISwipeComponent::OnSwiped});
}

void UISwipeComponent::OnSwiped(const Swipe& swipe) {
    if (swipe.IsFirstSwiped(Owner())) {
        OnSwipe(swipe);
    }
}

void UIDragComponent::Awake() {
    GestureComponent::Awake();
    _gestureService->AddDragHandler({this, &UIDragComponent::OnGestureDrag},
                                    {this, &UIDragComponent::OnGestureComplete});

    PointerArea& area = *GetOrCreateComponent<PointerArea>(Owner());
    area.OnDrag.Subscribe(this, [this, &area](Vector2 position, Vector2 movement) {
        OnPointerDrag({area.PressPosition(), position, movement});
    });
    area.OnPointerUp.Subscribe(this,
                               [this, &area](Vector2 position) { OnPointerUp({area.PressPosition(), position, {}}); });
}

void UIDragComponent::OnDestroy() {
    _gestureService->RemoveDragHandler({this, &UIDragComponent::OnGestureDrag});
}

void UIDragComponent::OnPointerDrag(const Drag& drag) {
    if (_draggedByFingers) {
        return;
    }
    // The exchange claims the drag on its first move, which keeps OnGestureDrag silent until
    // OnPointerUp clears the flag.
    if (std::exchange(_draggedByEngine, true) || Gesture(drag.CurrentPoint).IsFirstGesture(Owner())) {
        OnDragged(drag);
    }
}

void UIDragComponent::OnPointerUp(const Drag& drag) {
    // A press released without any move never set the flag, so it completes nothing.
    if (std::exchange(_draggedByEngine, false)) {
        OnDragComplete(drag);
    }
}

void UIDragComponent::OnGestureDrag(const Drag& drag) {
    if (_draggedByEngine) {
        return;
    }
    // The start is tested once per drag and the answer kept, so a drag that began elsewhere is not
    // reported when it later crosses the object.
    if (!std::exchange(_draggedByFingers, true)) {
        _firstDragged = drag.IsFirstDragged(Owner());
    }
    if (_firstDragged && drag.IsDragged(Owner())) {
        OnDragged(drag);
    }
}

void UIDragComponent::OnGestureComplete(const Drag& drag) {
    // The object's own release comes first, so a drag that it owned has already completed.
    if (std::exchange(_draggedByFingers, false) && _firstDragged && drag.IsDragged(Owner())) {
        OnDragComplete(drag);
    }
}

} // namespace Taleon
