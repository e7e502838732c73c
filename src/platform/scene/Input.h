#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace Taleon {

enum class PointerPhase { BEGAN, MOVED, ENDED, CANCELED };

struct PointerEvent {
    /// A mouse is finger 0.
    int Id = 0;
    PointerPhase Phase = PointerPhase::BEGAN;
    /// In the world.
    Vector2 Position;
    /// Whether the touch began on an object that takes touches: a control, a dialog, a fog.
    bool BeganOnControl = false;
};

namespace Input {

/// Every touch, after the control under it has had it.
Event<PointerEvent>& Pointer();
/// Every key that goes down, as a Qt::Key with its modifiers.
Event<int, Qt::KeyboardModifiers>& KeyPressed();

} // namespace Input

} // namespace Taleon
