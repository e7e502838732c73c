/*
 * Turns a touch into a direction. Pointer events set the input and move the handle, and the fixed
 * step reports the input, so a finger held still goes on steering. Letting go ends the reports
 * without a last one of zero.
 */
#include "ui/widgets/Joystick.h"

#include "platform/scene/Controls.h"
#include "platform/scene/TemplateSettings.h"

namespace Taleon {

REGISTER_COMPONENT(Joystick);

void Joystick::OnAttached() {
    const auto area = Owner()->AddComponent<PointerArea>();
    area->SetKeepsTouch(true);
    area->OnPointerDown.Subscribe(this, &Joystick::Follow);
    area->OnDrag.Subscribe(this, [this](Vector2 pointer, Vector2) { Follow(pointer); });
    area->OnPointerUp.Subscribe(this, [this] { SetInput({}); });
}

void Joystick::Follow(Vector2 pointer) {
    const Rect background = ObjectSetting(*this, "background")->WorldRect();
    // Half the background counts as 1 on each axis: on one 200 wide, 50 right of the centre gives
    // 0.5. Outside the circle only the direction is kept, so (1.5, 2), of length 2.5, becomes
    // (0.6, 0.8).
    const Vector2 input = (pointer - background.Center()) * Vector2(2 / background.Width, 2 / background.Height);
    SetInput(input.Magnitude() < DEAD_ZONE ? Vector2() : input / std::max(input.Magnitude(), HANDLE_RANGE));
}

void Joystick::SetInput(Vector2 input) {
    _input = input;
    ObjectSetting(*this, "handle")->SetAnchoredPosition(ObjectSetting(*this, "background")->Size() * input / 2);
}

void Joystick::FixedUpdate() {
    if (_input.Magnitude() >= DEAD_ZONE) {
        OnJoystick(Direction());
        BoundHandlers(Direction());
    }
}

} // namespace Taleon
