#include "platform/scene/Input.h"

namespace Taleon {

Event<PointerEvent>& Input::Pointer() {
    static Event<PointerEvent> event;
    return event;
}

Event<int, Qt::KeyboardModifiers>& Input::KeyPressed() {
    static Event<int, Qt::KeyboardModifiers> event;
    return event;
}

} // namespace Taleon
