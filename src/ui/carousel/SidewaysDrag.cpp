/*
 * Tells sideways drags from taps and vertical moves for one touch at a time. A press opens the
 * touch, Follow decides its direction once, and the release closes it.
 */
#include "ui/carousel/SidewaysDrag.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

/// In units; less than a list needs before it scrolls.
constexpr float DRAG_THRESHOLD = 16;

} // namespace

void SidewaysDrag::OnAttached() {
    Owner()->SetRaycastTarget(true);
    Input::Pointer().Subscribe(this, &SidewaysDrag::OnPointer);
}

void SidewaysDrag::OnPointer(const PointerEvent& touch) {
    if (touch.Phase == PointerPhase::BEGAN) {
        // A press is ignored while another is being followed, and when something outside this
        // object lies on top.
        const auto hits =
            IsActiveAndEnabled() && !_pressPosition ? Scene::Raycast(touch.Position) : std::vector<Ref<SceneObject>>();
        if (!hits.empty() && hits.front()->IsChildOf(Owner())) {
            _pressPosition = touch.Position;
            _vertical = false;
            OnPress(hits.front() == Owner());
        }
        return;
    }
    if (!_pressPosition) {
        return;
    }
    const Vector2 way = Owner()->WorldToLocal(touch.Position) - Owner()->WorldToLocal(*_pressPosition);
    if (touch.Phase == PointerPhase::MOVED) {
        Follow(way);
        return;
    }
    // _dragging is cleared only after OnRelease, because the handlers ask IsDragging to tell a
    // drag from a tap.
    _pressPosition.reset();
    OnRelease(way.X);
    _dragging = false;
}

void SidewaysDrag::Follow(Vector2 way) {
    // The direction is settled once per press. A way of (14, 10) is about 17 long and becomes a
    // drag; (10, 14) is vertical and stays so until the next press.
    if (!_dragging && !_vertical && way.Magnitude() >= DRAG_THRESHOLD) {
        _vertical = std::abs(way.Y) > std::abs(way.X);
        _dragging = !_vertical;
        if (_dragging) {
            Input::CancelClick();
            OnBegin();
        }
    }
    if (_dragging) {
        OnMove(way.X);
    }
}

} // namespace Taleon
