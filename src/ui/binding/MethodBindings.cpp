/*
 * Connects UI events on a target object to a controller's handlers, with the controller's address
 * as the subscriber. Sources that work on any object, such as clicks, long taps, swipes, touches
 * and drags, are added when absent. Input fields, tabs, toggles, drop-downs, joysticks and
 * animator states must already exist, and their absence throws while binding, with an exception
 * type that differs between functions.
 */
#include "ui/binding/MethodBindings.h"

#include "core/scene/AdvancedAnimator.h"
#include "core/scene/SceneObjectExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Controls.h"
#include "ui/binding/InputComponents.h"

namespace Taleon {

using SceneObjectExtension::GetOrCreateComponent;

Ref<AdvancedAnimator> FindAdvancedAnimator(const Ref<SceneObject>& object) {
    return object->GetComponent<Animator>() ? GetOrCreateComponent<AdvancedAnimator>(object) : nullptr;
}

namespace MethodBindings {

void Click(const Target& target, Action<> handler) {
    const Ref<Button> button = target.Object->GetComponent<Button>();
    // A Button raises its own click event, so the extra component is added just to objects without
    // one. The event is used by reference after the second branch's temporary is gone, which
    // relies on the object keeping its component alive.
    Event<>& clicked = button ? button->OnClick : GetOrCreateComponent<UIClickComponent>(target.Object)->OnClick;
    clicked.Subscribe(&target.Controller, std::move(handler));
}

void Change(const Target& target, Action<> handler) {
    const Ref<InputField> input = target.Object->GetComponent<InputField>();
    if (!input) {
        throw ArgumentException("Input not found " + target.Root->Name() + " name = " + target.Object->Name());
    }
    input->OnValueChanged.Subscribe(&target.Controller, std::move(handler));
}

void TabSelected(const Target& target, Action<const Ref<TabElement>&> handler) {
    const Ref<ITabsWidget> tabs = target.Object->GetComponent<ITabsWidget>();
    if (!tabs) {
        throw ArgumentException("TabGroup not found " + target.Root->Name() + " Id=" + target.Object->Name());
    }
    tabs->BoundHandlers.Subscribe(&target.Controller, std::move(handler));
}

void Toggled(const Target& target, Action<const bool&> handler) {
    // The switch widget takes precedence when the object also has a plain Toggle, so the handler
    // is subscribed to one of them and not called twice for a change.
    if (const Ref<ISwitchWidget> widget = target.Object->GetComponent<ISwitchWidget>()) {
        widget->BoundHandlers.Subscribe(&target.Controller, std::move(handler));
    } else if (const Ref<Toggle> toggle = target.Object->GetComponent<Toggle>()) {
        toggle->OnValueChanged.Subscribe(&target.Controller, std::move(handler));
    } else {
        throw ArgumentException("Toggle not found " + target.Root->Name() + " name = " + target.Object->Name());
    }
}

void LongTap(const Target& target, Action<> handler) {
    GetOrCreateComponent<UILongPressComponent>(target.Object)
        ->OnPress.Subscribe(&target.Controller, std::move(handler));
}

void Swiped(const Target& target, Action<const Swipe&> handler) {
    GetOrCreateComponent<UISwipeComponent>(target.Object)->OnSwipe.Subscribe(&target.Controller, std::move(handler));
}

void DoubleTap(const Target& target, Action<> handler) {
    GetOrCreateComponent<UIDoubleTapComponent>(target.Object)
        ->OnDoubleTap.Subscribe(&target.Controller, std::move(handler));
}

void Touched(const Target& target, Action<const AnyTouch&> handler, bool fireOnUp) {
    const Ref<UIAnyTouchComponent> source = GetOrCreateComponent<UIAnyTouchComponent>(target.Object);
    // The flag sits on the one component that the touch bindings of this object share, so the
    // latest call decides for earlier handlers too: true followed by false leaves both reacting to
    // the start of a touch.
    source->FireOnUp = fireOnUp;
    source->OnTouch.Subscribe(&target.Controller, [handler](const AnyTouch& touch) {
        // The handler gets a new AnyTouch made of the position and the begin flag alone; anything
        // else that the original carries is not passed on.
        handler(AnyTouch(touch.Position, touch.IsGestureBegin));
    });
}

void Dropdown(const Target& target, Action<const int&> handler) {
    // Checked before the component is added, because its OnAttached dereferences the field.
    if (!target.Object->GetComponent<DropdownField>()) {
        throw Exception("Dropdown not found in " + target.Object->Name());
    }
    GetOrCreateComponent<UIDropdownComponent>(target.Object)
        ->OnDropdownEvent.Subscribe(&target.Controller, std::move(handler));
}

void JoystickMoved(const Target& target, Action<const Vector3&> handler) {
    const Ref<IJoystickWidget> joystick = target.Object->GetComponent<IJoystickWidget>();
    if (!joystick) {
        throw NullReferenceException("component=Joystick on object=" + target.Object->Name() + " not found");
    }
    joystick->BoundHandlers.Subscribe(&target.Controller, std::move(handler));
}

void Dragged(const Target& target, Action<const Drag&> handler) {
    GetOrCreateComponent<UIDragComponent>(target.Object)->OnDragged.Subscribe(&target.Controller, std::move(handler));
}

void DragComplete(const Target& target, Action<const Drag&> handler) {
    GetOrCreateComponent<UIDragComponent>(target.Object)
        ->OnDragComplete.Subscribe(&target.Controller, std::move(handler));
}

void StateComplete(const Target& target, const QString& state, Action<> handler) {
    const Ref<Animator> animator = target.Object->GetComponent<Animator>();
    if (!animator || !animator->HasState(state)) {
        throw ArgumentException("Animator state '" + state + "' not found at object '" + target.Object->Name() + "'");
    }
    if (!handler) {
        return;
    }
    // A state that rests at its end reports its completion every frame: only the first of a run is news.
    FindAdvancedAnimator(target.Object)
        ->RegisterStateCompleteHandler(state, &target.Controller, [handler, lastFrame = std::make_shared<qint64>(-2)] {
            // lastFrame holds the frame of the previous report. With reports in frames 10, 11, 12
            // and 20, the handler runs at 10 (-2 < 9) and at 20 (12 < 19), but not at 11 (10 < 10)
            // or 12 (11 < 11). Starting at -2 lets even a report in frame 0 through, since -2 <
            // -1. The number is behind a shared pointer so that copies of the lambda count
            // together.
            if (std::exchange(*lastFrame, FrameClock::FrameCount()) < FrameClock::FrameCount() - 1) {
                handler();
            }
        });
}

} // namespace MethodBindings

} // namespace Taleon
