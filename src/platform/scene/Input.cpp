/*
 * Gives all callers the same three input events, each created on first use, and answers questions
 * about keyboard and mouse through Qt and the Stage.
 */
#include "platform/scene/Input.h"

#include "platform/quick/Stage.h"
#include <QCursor>

namespace Taleon {

Event<PointerEvent>& Input::Pointer() {
    static Event<PointerEvent> event;
    return event;
}

Event<int, Qt::KeyboardModifiers>& Input::KeyPressed() {
    static Event<int, Qt::KeyboardModifiers> event;
    return event;
}

bool Input::IsAltHeld() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

Vector2 Input::MousePosition() {
    // The cursor comes in screen coordinates, which become the window's and then the world's.
    return Stage::Get().ToWorld(Stage::Get().Window().mapFromGlobal(QCursor::pos()));
}

void Input::CancelClick() {
    Stage::Get().ReleaseGrab();
}

Event<Vector2, Vector2>& Input::Wheel() {
    static Event<Vector2, Vector2> event;
    return event;
}

} // namespace Taleon
