#pragma once

#include "ui/binding/TemplateBinding.h"

namespace Taleon {

class AdvancedAnimator;
class AnyTouch;
class Drag;
class Swipe;
class TabElement;

/// What a widget implements for its event to be bound: an on/off switch, a group of tabs, a joystick.
template <class Value>
class IBindableWidget {
public:
    virtual ~IBindableWidget() = default;

    /// Raised for what the user did; its subscribers are the bound handlers.
    Event<Value> BoundHandlers;
};

using ISwitchWidget = IBindableWidget<bool>;
using ITabsWidget = IBindableWidget<Ref<TabElement>>;
using IJoystickWidget = IBindableWidget<Vector3>;

/// The object's AdvancedAnimator, added when it has only an Animator. Null when it has neither.
Ref<AdvancedAnimator> FindAdvancedAnimator(const Ref<SceneObject>& object);

/// Each finds or adds the source of one kind of event on the target, and subscribes the handler for its controller.
namespace MethodBindings {

using Target = MethodBinding::Target;

void Click(const Target& target, Action<> handler);
void Change(const Target& target, Action<> handler);
void TabSelected(const Target& target, Action<const Ref<TabElement>&> handler);
void Toggled(const Target& target, Action<const bool&> handler);
void LongTap(const Target& target, Action<> handler);
void Swiped(const Target& target, Action<const Swipe&> handler);
void DoubleTap(const Target& target, Action<> handler);
void Touched(const Target& target, Action<const AnyTouch&> handler, bool fireOnUp);
void Dropdown(const Target& target, Action<const int&> handler);
void JoystickMoved(const Target& target, Action<const Vector3&> handler);
void Dragged(const Target& target, Action<const Drag&> handler);
void DragComplete(const Target& target, Action<const Drag&> handler);

/// Once each time that the state has played. Without a handler it only requires the state.
void StateComplete(const Target& target, const QString& state, Action<> handler);

} // namespace MethodBindings

} // namespace Taleon
