#pragma once

#include "ui/binding/MethodBindings.h"

namespace Taleon {

/// A stick that is dragged inside its background. Settings: `background`, `handle`.
class Joystick final : public Component, public IJoystickWidget {
public:
    static constexpr float HANDLE_RANGE = 1;
    static constexpr float DEAD_ZONE = 0.01F;

    Vector3 Direction() const { return {_input.X, _input.Y, 0}; }

    /// At every fixed step while the stick is off its middle.
    Event<Vector3> OnJoystick;

private:
    void OnAttached() override;
    void OnEnable() override { SetInput({}); }
    void FixedUpdate() override;
    void Follow(Vector2 pointer);
    void SetInput(Vector2 input);

    Vector2 _input;
};

} // namespace Taleon
