#pragma once

#include "ui/gestures/Gestures.h"

namespace Taleon {

/// Handlers with lower values are called first.
namespace GestureHandlerPriority {
constexpr int LOW = -100;
constexpr int NORMAL = 0;
constexpr int HIGH = 100;
} // namespace GestureHandlerPriority

/// A member function of its owner, written `{this, &Panel::OnTap}`. It does nothing once the owner is destroyed, and
/// equals any other handler of the same function and owner.
template <class Record>
class GestureHandler {
public:
    GestureHandler() = default;

    template <class Owner, class Method>
    GestureHandler(Owner* owner, Method method)
        : _owner(owner), _method(reinterpret_cast<const char*>(&method), sizeof method), _call(Bind(owner, method)) {}

    void operator()(const Record& record) const { _call(record); }
    /// False for the empty handler, and once the owner is destroyed.
    explicit operator bool() const { return bool(_owner); }
    bool operator==(const GestureHandler& other) const {
        return _owner.Lock() == other._owner.Lock() && _method == other._method;
    }

private:
    WeakRef<Object> _owner;
    QByteArray _method;
    Action<const Record&> _call;
};

using TapHandler = GestureHandler<Tap>;
using AnyTouchHandler = GestureHandler<AnyTouch>;
using DragHandler = GestureHandler<Drag>;
using PanHandler = GestureHandler<Pan>;
using PinchHandler = GestureHandler<Pinch>;
using RotateHandler = GestureHandler<Rotate>;
using SwipeHandler = GestureHandler<Swipe>;

/// Where to register for touch gestures. A world-only handler skips those that begin on the interface.
class IGestureService {
public:
    virtual ~IGestureService() = default;

    virtual void AddTapHandler(const TapHandler& handler, bool worldOnly = true, int priority = 0) = 0;
    virtual void RemoveTapHandler(const TapHandler& handler) = 0;
    virtual void AddLongTapHandler(const TapHandler& handler, bool worldOnly = true, int priority = 0) = 0;
    virtual void RemoveLongTapHandler(const TapHandler& handler) = 0;
    virtual void AddDoubleTapHandler(const TapHandler& handler, bool worldOnly = true, int priority = 0) = 0;
    virtual void RemoveDoubleTapHandler(const TapHandler& handler) = 0;
    /// Always world-only.
    virtual void AddPanHandler(const PanHandler& handler, const PanHandler& complete = {}, int priority = 0) = 0;
    virtual void RemovePanHandler(const PanHandler& handler) = 0;
    /// Never world-only.
    virtual void AddDragHandler(const DragHandler& handler, const DragHandler& complete = {}, int priority = 0) = 0;
    virtual void RemoveDragHandler(const DragHandler& handler) = 0;
    virtual void AddPinchHandler(const PinchHandler& handler, const PinchHandler& complete = {}, bool worldOnly = true,
                                 int priority = 0) = 0;
    virtual void RemovePinchHandler(const PinchHandler& handler) = 0;
    virtual void AddRotateHandler(const RotateHandler& handler, const RotateHandler& complete = {},
                                  bool worldOnly = true, int priority = 0) = 0;
    virtual void RemoveRotateHandler(const RotateHandler& handler) = 0;
    virtual void AddSwipeHandler(const SwipeHandler& handler, bool worldOnly = true, int priority = 0) = 0;
    virtual void RemoveSwipeHandler(const SwipeHandler& handler) = 0;
    virtual void AddAnyTouchHandler(const AnyTouchHandler& handler, bool worldOnly = true, int priority = 0) = 0;
    virtual void RemoveAnyTouchHandler(const AnyTouchHandler& handler) = 0;
};

} // namespace Taleon
