/*
 * Initialises, clears and configures the game's services during the start. The services are shared
 * through Resolve, so what one task loads is there for the next: the console, crash report and
 * logger tasks read the player that InitGameServicesTask has loaded. Most of the work is awaited
 * step by step, and an exception from a service ends its task unless the task catches it.
 */
#include "game/app/bootstrap/tasks/ServiceTasks.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerConfigurator.h"
#include "core/logging/LoggerFactory.h"
#include "core/services/ConsoleService.h"
#include "game/ads/AdService.h"
#include "game/analytics/push/FirebaseService.h"
#include "game/app/admin/AdminService.h"
#include "game/base/abtest/AbTestService.h"
#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/player/service/PlayerProfileService.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/rewards/wheel/FortuneWheelService.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/dailypass/DailyPassService.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/store/slots/StoreSlotsService.h"
#include "platform/device/Application.h"
#include "platform/scene/Canvas.h"
#include "platform/vendors/CrashReports.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

using AppContext::Resolve;

namespace {

const auto CRASH_LOG = LoggerFactory::GetLogger("UpdateCrashlyticsTask");

constexpr Vector2 CONSOLE_RESOLUTION{800, 700};

// Does nothing when the console is not a Component or has no CanvasScaler below its owner.
void ScaleIngameConsole(const Ref<IConsoleService>& console) {
    const auto component = console.As<Component>();
    if (const auto scaler = component ? component->Owner()->GetComponentInChildren<CanvasScaler>() : nullptr) {
        scaler->SetReferenceResolution(CONSOLE_RESOLUTION);
    }
}

} // namespace

Task<> InitGameServicesTask::Run(Ref<BootstrapContext> /*context*/) {
    // The steps run one after another, so an exception here keeps the later services from being
    // initialised. The player comes first.
    co_await Resolve<PlayerService>()->Init();
    co_await Resolve<PlayerOfferService>()->Init();
    co_await Resolve<BookService>()->Init();
    co_await Resolve<ProductService>()->Init();
    // Only a phone updates the profile itself; its content is updated on every platform.
    if (Application::IsMobilePlatform()) {
        co_await Resolve<PlayerProfileService>()->UpdateProfile();
    }
    co_await Resolve<PlayerProfileService>()->UpdateProfileContent();
    co_await Resolve<ProgressService>()->Init();
    co_await Resolve<BookCatalogService>()->Init();
    Resolve<StoreSlotsService>()->Init();
    co_await Resolve<AbTestService>()->Init();
    co_await Resolve<DailyPassService>()->Init();
    co_await Resolve<ChoicePassService>()->Init();
    co_await Resolve<FortuneWheelService>()->Init();
}

Task<> ClearServicesTask::Run(Ref<BootstrapContext> /*context*/) {
    // PlayerService is not among the cleared services, so the player stays available after this
    // task.
    Resolve<PlayerOfferService>()->Clear();
    Resolve<BookService>()->Clear();
    Resolve<ProductService>()->Clear();
    Resolve<ProgressService>()->Clear();
    Resolve<BookCatalogService>()->Clear();
    Resolve<StoreSlotsService>()->Clear();
    co_return;
}

Task<> InitConsoleTask::Run(Ref<BootstrapContext> /*context*/) {
    // With _ignoreAuth the console is created even when there is no player; otherwise the player
    // has to exist and be an admin.
    if (const auto player = Resolve<PlayerService>()->Player(); _ignoreAuth || (player && player->Admin)) {
        const auto console = Resolve<IConsoleService>();
        console->Create();
        // Follows Create() so that the search for the scaler runs on the finished console.
        ScaleIngameConsole(console);
    }
    co_return;
}

Task<> InitPriceTiersTask::Run(Ref<BootstrapContext> /*context*/) {
    // Not a coroutine: it hands the service's own task to the caller, which awaits it directly.
    return Resolve<CurrencyService>()->Init();
}

Task<> UpdateCrashlyticsTask::Run(Ref<BootstrapContext> /*context*/) {
    // Crash reports are a help, never a reason to stop the start-up.
    try {
        // Without a player the reports simply carry no user id.
        if (const auto player = Resolve<PlayerService>()->Player()) {
            CrashReports::SetUserId(QString::number(player->Id));
        }
    } catch (const Exception& failure) {
        CRASH_LOG->Warn("GameBootstrap: Crashlytics.SetUserId", failure);
    }
    co_return;
}

Task<> InitLoggerUserParamsTask::Run(Ref<BootstrapContext> /*context*/) {
    // Needs the player from InitGameServicesTask; without one the parameter is not set and the log
    // lines go without it.
    if (const auto player = Resolve<PlayerService>()->Player()) {
        LoggerConfigurator::AddParam("userId", QString::number(player->Id));
    }
    co_return;
}

Task<> InitExternalServicesTask::Run(Ref<BootstrapContext> /*context*/) {
    Resolve<FirebaseService>()->Init();
    // Audio, admin and purchases wait until the ads have started, and an exception from StartAds
    // leaves them uninitialised.
    co_await Resolve<AdService>()->StartAds();
    Resolve<AudioManager>()->Init();
    Resolve<AdminService>()->Init();
    co_await Resolve<PurchaseService>()->Init();
}

} // namespace Taleon
