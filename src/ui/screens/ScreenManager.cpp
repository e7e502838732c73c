#include "ui/screens/ScreenManager.h"

#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "core/logging/LoggerFactory.h"
#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

namespace {
const auto LOG = LoggerFactory::GetLogger("ScreenManager");
/// How long a new screen has had nothing loading or fetching before the memory that the old one freed goes back.
constexpr float SETTLED_SECONDS = 1;
} // namespace

void ScreenManager::Describe(Injections<ScreenManager>& d) {
    d.Inject(&ScreenManager::_screenStructureManager);
}

Ref<Component> ScreenManager::LoadScreen(ControllerType screen, const InitParameters& parameters) {
    const int load = ++_loadCount;
    // Not by the current type: a screen whose init method failed, or is still running, has none.
    if (_screenStructureManager->ScreenUiContainer()) {
        LeaveScreen();
    }
    AppContext::Container()->EnterScope(ScopeType::SCREEN);
    const Ref<Component> controller = _screenStructureManager->CreateScreen(screen, parameters);
    if (load == _loadCount) {
        _currentScreenType = screen;
        LOG->Info("Start screen of type '" + screen.Name() + "'");
        Dispatch(ScreenEvent(ScreenEvent::LOADED));
        GiveBackMemoryOnceSettled(load).Forget();
    }
    return controller;
}

Task<> ScreenManager::GiveBackMemoryOnceSettled(int load) {
    const CancellationToken token = Owner()->DestroyToken();
    co_await WaitUntil([] { return Background::ActivityCount() == 0 && Http::InFlight() == 0; }, token);
    co_await Delay(SETTLED_SECONDS, token);
    // A later screen gives back for both.
    if (load == _loadCount) {
        Scene::GiveBackFreeMemory();
    }
}

void ScreenManager::LeaveScreen() {
    Dispatch(ScreenEvent(ScreenEvent::BEFORE_DESTROY));
    _currentScreenType = {};
    _screenStructureManager->DestroyScreen();
    OnBeforeLeaveScope();
    AppContext::Container()->LeaveScope(ScopeType::SCREEN);
    Dispatch(ScreenEvent(ScreenEvent::DESTROYED));
}

} // namespace Taleon
