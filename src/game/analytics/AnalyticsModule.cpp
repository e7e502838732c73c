/*
 * Registers the analytics services with the container as singletons, in three groups: the stats
 * mediator with its five providers, Firebase with push messaging, and the news. No call here uses
 * the result of another or passes any arguments.
 */
#include "game/analytics/AnalyticsModule.h"

#include "game/analytics/news/GameNewsService.h"
#include "game/analytics/push/FirebaseService.h"
#include "game/analytics/push/PushNotificationService.h"
#include "game/analytics/push/TaleonPushNotificationListener.h"
#include "game/analytics/stats/AppsFlayerProvider.h"
#include "game/analytics/stats/FacebookProvider.h"
#include "game/analytics/stats/FirebaseProvider.h"
#include "game/analytics/stats/StatsMediator.h"
#include "game/analytics/stats/TandrixProvider.h"
#include "game/analytics/stats/YandexStatsProvider.h"
#include "game/base/bootstrap/UpdateNewsService.h"

namespace Taleon {

void AnalyticsModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<StatsMediator>();
    container.RegisterSingleton<TandrixProvider>();
    container.RegisterSingleton<FacebookProvider>();
    container.RegisterSingleton<AppsFlayerProvider>();
    container.RegisterSingleton<YandexStatsProvider>();
    container.RegisterSingleton<FirebaseProvider>();

    // FirebaseSdk is registered with the push services, although the stats group above has a
    // Firebase provider too. A type dropped from this list is no longer bound by this module, even
    // if its include stays.
    container.RegisterSingleton<FirebaseSdk>();
    container.RegisterSingleton<FirebaseService>();
    container.RegisterSingleton<PushNotificationService>();
    container.RegisterSingleton<TaleonPushNotificationListener>();

    container.RegisterSingleton<GameNewsService>();
    container.RegisterSingleton<UpdateNewsService>();
}

} // namespace Taleon
