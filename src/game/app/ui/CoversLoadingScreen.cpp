/*
 * Shows the welcome panel, lets a GameBootstrap load just the covers while the panel reports on
 * it, and then has the panel open the home screen. Guard wraps that work and turns a failure into
 * an alert with a restart. BookLoadingScreen reuses these steps with its own reloading put before
 * them.
 */
#include "game/app/ui/CoversLoadingScreen.h"

#include "core/logging/LoggerFactory.h"
#include "game/app/GameApplication.h"
#include "game/app/bootstrap/GameBootstrap.h"
#include "game/app/ui/WelcomePanel.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("CoversLoadingScreen");

} // namespace

void CoversLoadingScreen::Describe(Describer<CoversLoadingScreen>& d) {
    d.Inject(&CoversLoadingScreen::_uiService);
    d.Created(&CoversLoadingScreen::Init);
}

Task<> CoversLoadingScreen::Init(HomeScreenArguments arguments) {
    co_await ShowLoadingDialog(arguments);
    co_await Guard(LoadCoversAndGoHome(), "CoversLoadingScreen init error", "#coverLoadingError");
}

Task<> CoversLoadingScreen::ShowLoadingDialog(HomeScreenArguments arguments) {
    _panel = co_await _uiService->CreateAsync<WelcomePanel>(ContainerType::SAFE_AREA, arguments);
}

Task<> CoversLoadingScreen::LoadCoversAndGoHome() {
    co_await NextFrame(DestroyToken());
    const auto bootstrap = Owner()->AddComponent<GameBootstrap>();
    // Must come before the loading starts, or the panel would miss the first reports.
    _panel->Follow(*bootstrap);
    co_await bootstrap->LoadOnlyCovers();
    // The panel can have gone during the wait.
    if (_panel) {
        _panel->LoadHomeScreen();
    }
}

Task<> CoversLoadingScreen::Guard(Task<> work, QString warning, QString alert) {
    try {
        co_await work;
    } catch (const OperationCanceledException&) {
        // Cancelling is no failure: it ends the work without an alert or a restart.
        co_return;
    } catch (const Exception& failure) {
        LOG->Warn(warning, failure);
        LOG->Error("GameBootstrap failed.", failure);
        // A storage failure has its own text, whatever alert the caller passed.
        GameApplication::AlertAndRestart(dynamic_cast<const IOException*>(&failure) ? "#storageWriteError" : alert);
    }
}

} // namespace Taleon
