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

bool IsAltHeld();
/// Where the mouse is, in the world.
Vector2 MousePosition();
/// Takes the present touch away from the control or scroll view that has it: no click follows.
void CancelClick();

/// Every turn of the mouse wheel: the position, and the notches to the right and up.
Event<Vector2, Vector2>& Wheel();

} // namespace Input

} // namespace Taleon
