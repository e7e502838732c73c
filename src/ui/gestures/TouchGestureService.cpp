/*
 * Joins the window's pointer events to the recogniser, and its gestures to the resolver of each
 * kind. Awake makes all these subscriptions, so nothing is delivered before it. On a desktop the
 * Alt key adds a touch of its own, which is brought up to date before each pointer event goes on.
 */
#include "ui/gestures/TouchGestureService.h"

#include "platform/device/Application.h"

namespace Taleon {

namespace {

constexpr int VIRTUAL_TOUCH_ID = -1;

} // namespace

void TouchGestureService::Awake() {
    Input::Pointer().Subscribe(this, &TouchGestureService::OnPointer);
    Input::KeyPressed().Subscribe(this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Alt) {
            // Taken at the key press, because the virtual finger begins only with the next pointer
            // event, when the mouse may have moved.
            _altPosition = Input::MousePosition();
        }
    });
    _recognizer.Tapped.Subscribe(this, [this](const Tap& tap) { _tapResolver.Deliver(tap); });
    _recognizer.DoubleTapped.Subscribe(this, [this](const Tap& tap) { _doubleTapResolver.Deliver(tap); });
    _recognizer.LongTapped.Subscribe(this, [this](const Tap& tap) { _longTapResolver.Deliver(tap); });
    _recognizer.Stroked.Subscribe(this, &TouchGestureService::OnStroke);
    _recognizer.Pinched.Subscribe(
        this, [this](const Pinch& pinch, bool complete) { _pinchResolver.Deliver(pinch, complete); });
    _recognizer.Rotated.Subscribe(
        this, [this](const Rotate& turn, bool complete) { _rotateResolver.Deliver(turn, complete); });
    _recognizer.Swiped.Subscribe(this, [this](const Swipe& swipe) { _swipeResolver.Deliver(swipe); });
    _recognizer.Touched.Subscribe(this, [this](const AnyTouch& touch) { _anyTouchResolver.Deliver(touch); });
}

void TouchGestureService::OnPointer(const PointerEvent& touch) {
    UpdateVirtualTouch(!Application::IsMobilePlatform() && Input::IsAltHeld());
    _recognizer.Process(touch);
}

void TouchGestureService::UpdateVirtualTouch(bool wanted) {
    if (std::exchange(_virtualTouchDown, wanted) != wanted) {
        // CANCELED rather than an ordinary end, so that letting go of Alt cannot count as a tap.
        _recognizer.Process({VIRTUAL_TOUCH_ID, wanted ? PointerPhase::BEGAN : PointerPhase::CANCELED, _altPosition});
    }
}

void TouchGestureService::OnStroke(const Stroke& stroke, bool complete) {
    // Drag and pan are separate records, so a drag handler that stops its own does not stop the
    // pan.
    _dragResolver.Deliver(Drag(stroke.StartPoint, stroke.CurrentPoint, stroke.Translation), complete);
    const bool delivered = _panResolver.Deliver(Pan(stroke.StartPoint, stroke.CurrentPoint, stroke.Translation),
                                                complete, _panRunning && !complete);
    _panRunning = !complete && (_panRunning || delivered);
}

} // namespace Taleon
