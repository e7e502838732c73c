#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Input.h"

namespace Taleon {

/// Follows the touches that begin on its object or on anything in it. One that turns out to go sideways becomes a drag:
/// the button under it gets no click, and an enclosing list does not scroll.
class SidewaysDrag final : public Component {
public:
    /// With true when the touch is on the object itself, and not on a control inside it.
    Event<bool> OnPress;
    Event<> OnBegin;
    /// With the distance from the press, in the object's units.
    Event<float> OnMove;
    Event<float> OnRelease;

    bool IsDragging() const { return _dragging; }

private:
    void OnAttached() override;
    void OnPointer(const PointerEvent& touch);
    void Follow(Vector2 way);

    std::optional<Vector2> _pressPosition;
    bool _dragging = false;
    bool _vertical = false;
};

} // namespace Taleon
