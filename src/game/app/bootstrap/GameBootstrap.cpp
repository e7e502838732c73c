/*
 * Fills a pipeline with the tasks of one start-up variant and runs it. Each public method adds its
 * own list and then calls Run, which logs and rethrows a failure, or RunAndGoOn, which also
 * swallows it. Awake must have run first, since it sets the host that is handed to the tasks and
 * connects the pipeline's events to the funnel statistics. An instance serves one run, because a
 * successful Run destroys the component.
 */
#include "game/app/bootstrap/GameBootstrap.h"

#include "core/events/MessageBus.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "core/stats/StatsEvents.h"
#include "game/app/bootstrap/BootstrapHelper.h"
#include "game/app/bootstrap/tasks/AnalyticsTasks.h"
#include "game/app/bootstrap/tasks/BundleTasks.h"
#include "game/app/bootstrap/tasks/ConfigTasks.h"
#include "game/app/bootstrap/tasks/DescriptorTasks.h"
#include "game/app/bootstrap/tasks/LoginTasks.h"
#include "game/app/bootstrap/tasks/ServiceTasks.h"
#include "game/story/bootstrap/DescriptorTasks.h"
#include "platform/device/Application.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("GameBootstrap");

} // namespace

void GameBootstrap::Describe(Injections<GameBootstrap>& d) {
    d.Inject(&GameBootstrap::_devicePublisher, &GameBootstrap::_funnelPublisher);
}

void GameBootstrap::Awake() {
    AppContext::Inject(*this);
    _host.Object = Owner();
    _host.Helper = Owner()->AddComponent<BootstrapHelper>();
    // Every task is reported by name when it starts and again when it ends, so a start-up that
    // breaks off shows a STARTED without its COMPLETED.
    _pipeline->OnChangeTask.Subscribe(this, [this](const QString& name, const QString&, int) {
        _funnelPublisher->Publish(FilterEvent::STARTED, {name});
    });
    _pipeline->OnEndTask.Subscribe(this, [this](const QString& name, const QString&, int) {
        _funnelPublisher->Publish(FilterEvent::COMPLETED, {name});
    });
}

Task<> GameBootstrap::Load() {
    // Counted before any task runs, so a cold start that fails later counts too: 4 becomes 5
    // either way. Reload does not count.
    SettingsData::SetLoginCount(SettingsData::LoginCount() + 1);
    Add<InitInternalLoggerTask>();
    Add<RegisterStatsProviderTask>();
    Add<LoadLocalConfigTask>();
    Add<LoadRemoteConfigTask>();
    Add<InitSystemLanguageTask>();
    Add<CheckMaintenanceTask>();
    if (Application::Platform() == RuntimePlatform::IOS) {
        Add<IosAdTrackingTask>();
    }
    Add<InitApiClientTask>();
    Add<LoadStartCoversTask>();
    Add<ConfigureAuthTask>();
    Add<PlayerAuthTask>();
    Add<DetectLocationCountryTask>();
    Add<LoadDescriptorsTask>();
    Add<InitGameServicesTask>();
    Add<InitGameNewsTask>();
    Add<InitConsoleTask>(false);
    Add<InitPriceTiersTask>();
    Add<UpdateCrashlyticsTask>();
    Add<InitLoggerUserParamsTask>();
    Add<InitExternalServicesTask>();
    Add<ExtractLocalBundlesTask>();
    Add<LoadPropertyAssetDescriptorsTask>();
    // Asked while the list is being filled, before any task has run: descriptors that are already
    // loaded keep the task out of the list altogether.
    if (!AppContext::Resolve<AssetDescriptorAccess>()->IsLoaded()) {
        // Add takes its arguments by value, so the task gets the callback as it is now. It must be
        // set before Load is called; a later replacement does not reach this task.
        Add<LoadAssetDescriptorsTask>(Owner(), _host.OnRetry);
    }
    Add<GrabPrerendersFromFortuneWheelTask>(false);
    Add<LoadBundlesTask>(BundleScope::ALL);
    co_await Run();
    // A failed run leaves through the exception above, so device data is published only after a
    // complete start.
    _devicePublisher->Publish(DeviceInfoEvent::INIT, {DeviceInfo::Collect()});
}

Task<> GameBootstrap::Reload(bool draft) {
    Add<InitSystemLanguageTask>();
    Add<LoadStartCoversTask>();
    Add<ClearServicesTask>();
    Add<PlayerAuthTask>();
    Add<InitGameServicesTask>();
    Add<UpdateCrashlyticsTask>();
    Add<InitGameNewsTask>();
    Add<InitPriceTiersTask>();
    Add<InitLoggerUserParamsTask>();
    Add<LoadPropertyAssetDescriptorsTask>();
    // Without `draft` the bundles from the earlier start stay in use, and only the player's data
    // and the services are refreshed.
    if (draft) {
        Add<GrabPrerendersFromFortuneWheelTask>(false);
        Add<LoadBundlesTask>(BundleScope::ALL);
    }
    return Run();
}

Task<> GameBootstrap::LoadOnlyCovers() {
    Add<InitSystemLanguageTask>();
    Add<LoadStartCoversTask>();
    Add<InitGameNewsTask>();
    Add<InitPriceTiersTask>();
    Add<LoadPropertyAssetDescriptorsTask>();
    Add<GrabPrerendersFromFortuneWheelTask>(true);
    Add<LoadBundlesTask>(BundleScope::ONLY_COVERS);
    return RunAndGoOn();
}

Task<> GameBootstrap::LoadOnlyGameNews() {
    Add<InitGameNewsTask>();
    Add<LoadBundlesTask>(BundleScope::ONLY_GAME_NEWS);
    return RunAndGoOn();
}

Task<> GameBootstrap::Run() {
    try {
        co_await _pipeline->Run();
    } catch (...) {
        LOG->Error("Main Bootstrap error, message = " + ExceptionMessage(std::current_exception()),
                   std::current_exception());
        // Rethrown before DestroyComponent, so after a failed Load or Reload the component stays
        // on its owner and the caller handles the error.
        throw;
    }
    DestroyComponent();
}

Task<> GameBootstrap::RunAndGoOn() {
    try {
        co_await Run();
    } catch (...) {
        // Run removes the component only on success, so the failed case is made up for here. The
        // error is already logged and goes no further.
        DestroyComponent();
    }
}

} // namespace Taleon
