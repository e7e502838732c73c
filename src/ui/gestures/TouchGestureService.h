/*
 * Keeps a resolver for each kind of gesture and passes every registration on to it. Kinds without
 * a completion step register an empty one, and removal goes by the step handler alone. The
 * recogniser's events reach the resolvers through the subscriptions made in Awake, but handlers
 * can be registered before that.
 */
#pragma once

#include "platform/scene/Component.h"
#include "ui/gestures/GestureRecognizer.h"
#include "ui/gestures/GestureResolver.h"

namespace Taleon {

/// Recognises the gestures of the whole window and hands them to the registered handlers. On a desktop, holding Alt
/// keeps a second finger where the mouse was, for pinching and rotating.
class TouchGestureService final : public Component, public IGestureService {
public:
    // The default arguments stand in IGestureService only, so a call through this class must give
    // worldOnly and priority itself.
    void AddTapHandler(const TapHandler& handler, bool worldOnly, int priority) override {
        _tapResolver.AddHandler(handler, {}, worldOnly, priority);
    }
    void RemoveTapHandler(const TapHandler& handler) override { _tapResolver.RemoveHandler(handler); }
    void AddLongTapHandler(const TapHandler& handler, bool worldOnly, int priority) override {
        _longTapResolver.AddHandler(handler, {}, worldOnly, priority);
    }
    void RemoveLongTapHandler(const TapHandler& handler) override { _longTapResolver.RemoveHandler(handler); }
    void AddDoubleTapHandler(const TapHandler& handler, bool worldOnly, int priority) override {
        _doubleTapResolver.AddHandler(handler, {}, worldOnly, priority);
    }
    void RemoveDoubleTapHandler(const TapHandler& handler) override { _doubleTapResolver.RemoveHandler(handler); }
    // The fixed true keeps a stroke that starts on the interface from the pan handlers, while the
    // drag handlers are offered the same stroke.
    void AddPanHandler(const PanHandler& handler, const PanHandler& complete, int priority) override {
        _panResolver.AddHandler(handler, complete, true, priority);
    }
    void RemovePanHandler(const PanHandler& handler) override { _panResolver.RemoveHandler(handler); }
    void AddDragHandler(const DragHandler& handler, const DragHandler& complete, int priority) override {
        _dragResolver.AddHandler(handler, complete, false, priority);
    }
    void RemoveDragHandler(const DragHandler& handler) override { _dragResolver.RemoveHandler(handler); }
    void AddPinchHandler(const PinchHandler& handler, const PinchHandler& complete, bool worldOnly,
                         int priority) override {
        _pinchResolver.AddHandler(handler, complete, worldOnly, priority);
    }
    void RemovePinchHandler(const PinchHandler& handler) override { _pinchResolver.RemoveHandler(handler); }
    void AddRotateHandler(const RotateHandler& handler, const RotateHandler& complete, bool worldOnly,
                          int priority) override {
        _rotateResolver.AddHandler(handler, complete, worldOnly, priority);
    }
    void RemoveRotateHandler(const RotateHandler& handler) override { _rotateResolver.RemoveHandler(handler); }
    void AddSwipeHandler(const SwipeHandler& handler, bool worldOnly, int priority) override {
        _swipeResolver.AddHandler(handler, {}, worldOnly, priority);
    }
    void RemoveSwipeHandler(const SwipeHandler& handler) override { _swipeResolver.RemoveHandler(handler); }
    void AddAnyTouchHandler(const AnyTouchHandler& handler, bool worldOnly, int priority) override {
        _anyTouchResolver.AddHandler(handler, {}, worldOnly, priority);
    }
    void RemoveAnyTouchHandler(const AnyTouchHandler& handler) override { _anyTouchResolver.RemoveHandler(handler); }

private:
    void Awake() override;
    void OnPointer(const PointerEvent& touch);
    // Acts only when `wanted` changes, so further pointer events with Alt held add no second
    // virtual finger.
    void UpdateVirtualTouch(bool wanted);
    void OnStroke(const Stroke& stroke, bool complete);

    // Real and virtual touches go into the same finger list, which is how the mouse and the Alt
    // finger meet as a pinch.
    GestureRecognizer _recognizer;
    // Tap, double tap and long tap share a record type but not a list, so one function can be
    // registered for all three without being turned away as repeated.
    GestureResolver<Tap> _tapResolver{"tap"};
    GestureResolver<Tap> _doubleTapResolver{"doubletap"};
    GestureResolver<Tap> _longTapResolver{"tap"};
    GestureResolver<Drag> _dragResolver{"pan", "drag complete"};
    GestureResolver<Pan> _panResolver{"pan", "pancomplete"};
    GestureResolver<Pinch> _pinchResolver{"pinch", "pinch complete"};
    GestureResolver<Rotate> _rotateResolver{"rotate", "rotate complete"};
    GestureResolver<Swipe> _swipeResolver{"swipe"};
    GestureResolver<AnyTouch> _anyTouchResolver{"tap"};
    /// A pan that has reached a handler goes on even if the interface comes to cover its start.
    bool _panRunning = false;
    // The mouse position at the latest press of Alt; the virtual finger stays where it began while
    // the real one moves.
    Vector2 _altPosition;
    // Must mirror whether the recogniser was given the virtual finger, or its begin would be sent
    // again with each pointer event.
    bool _virtualTouchDown = false;
};

} // namespace Taleon
