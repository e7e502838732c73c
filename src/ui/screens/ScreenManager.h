#pragma once

#include "core/events/GameEventDispatcher.h"
#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class ScreenStructureManager;

class ScreenEvent : public GameEvent {
public:
    static constexpr auto LOADED = "screenLoaded";
    static constexpr auto BEFORE_DESTROY = "screenBeforeDestroy";
    static constexpr auto DESTROYED = "screenDestroyed";

    using GameEvent::GameEvent;
};

/// Switches from one screen to the next and renews the container's SCREEN scope. A screen is a controller without a
/// template, which builds its content in its init method.
class ScreenManager final : public GameEventDispatcher {
public:
    static void Describe(Injections<ScreenManager>& d);

    /// The old screen is destroyed and the new one initialised before this returns.
    Ref<Component> LoadScreen(ControllerType screen, const InitParameters& parameters = {});
    template <class T, class... Args>
    Ref<T> LoadScreen(Args&&... args) {
        return CastController<T>(
            LoadScreen(ControllerType::Of<T>(), InitParametersFor<T>(std::forward<Args>(args)...)));
    }

    /// None before the first screen and during a switch.
    ControllerType CurrentScreenType() const { return _currentScreenType; }

    Event<> OnBeforeLeaveScope;

private:
    void LeaveScreen();
    Task<> GiveBackMemoryOnceSettled(int load);

    Ref<ScreenStructureManager> _screenStructureManager;
    ControllerType _currentScreenType;
    int _loadCount = 0;
};

} // namespace Taleon
