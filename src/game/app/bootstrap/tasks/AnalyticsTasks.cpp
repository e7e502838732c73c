/*
 * Holds the start-up steps for statistics and game news. The first registers the providers with
 * StatsMediator and keeps its failures to itself, so start-up goes on without statistics; the
 * second hands the bootstrap context to GameNewsService and returns that service's task, so a
 * failure there reaches the pipeline.
 */
#include "game/app/bootstrap/tasks/AnalyticsTasks.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/analytics/news/GameNewsService.h"
#include "game/analytics/stats/AppsFlayerProvider.h"
#include "game/analytics/stats/FacebookProvider.h"
#include "game/analytics/stats/FirebaseProvider.h"
#include "game/analytics/stats/StatsMediator.h"
#include "game/analytics/stats/TandrixProvider.h"
#include "game/analytics/stats/YandexStatsProvider.h"

namespace Taleon {

using AppContext::Resolve;

namespace {

const auto LOG = LoggerFactory::GetLogger("RegisterStatsProviderTask");

} // namespace

Task<> RegisterStatsProviderTask::Run(Ref<BootstrapContext> /*context*/) {
    // One try covers all registrations, so the first failure skips the rest: if APPSFLAYER throws,
    // TANDRIX and FACEBOOK stay registered, while YANDEX and FIREBASE are left out.
    try {
        const Ref<StatsMediator> mediator = Resolve<StatsMediator>();
        mediator->Initialize();
        mediator->RegisterStatsProvider(StatsProviderType::TANDRIX, Resolve<TandrixProvider>());
        mediator->RegisterStatsProvider(StatsProviderType::FACEBOOK, Resolve<FacebookProvider>());
        mediator->RegisterStatsProvider(StatsProviderType::APPSFLAYER, Resolve<AppsFlayerProvider>());
        mediator->RegisterStatsProvider(StatsProviderType::YANDEX, Resolve<YandexStatsProvider>());
        mediator->RegisterStatsProvider(StatsProviderType::FIREBASE, Resolve<FirebaseProvider>());
    } catch (...) {
        LOG->Error("Stats-Mediator initialization error", std::current_exception());
    }
    return {};
}

Task<> InitGameNewsTask::Run(Ref<BootstrapContext> context) {
    return Resolve<GameNewsService>()->Init(context);
}

} // namespace Taleon
