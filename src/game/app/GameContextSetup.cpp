/*
 * Creates the service container as a component of the given scene object, publishes it through
 * AppContext and registers the features' modules in it. GameApplication::InitApp calls Init and
 * injects itself straight afterwards, so all that it needs must be registered by the time
 * Configure returns. Because registration resolves nothing, a missing binding does not show here
 * but where the type is first requested. The container lives on its owner, so destroying that
 * object in a restart removes it, and the next start builds a new one.
 */
#include "game/app/GameContextSetup.h"

#include "core/events/EventBusModule.h"
#include "core/ioc/AppContext.h"
#include "core/services/AdTrackingModule.h"
#include "core/services/InAppWebBrowserService.h"
#include "engine/characters/CharacterModule.h"
#include "game/accounts/AccountModule.h"
#include "game/accounts/auth/AuthModule.h"
#include "game/accounts/language/LanguageModule.h"
#include "game/accounts/rate/RateService.h"
#include "game/accounts/referral/ReferralModule.h"
#include "game/ads/AdModule.h"
#include "game/analytics/AnalyticsModule.h"
#include "game/analytics/metrics/MonitoringModule.h"
#include "game/app/AppModule.h"
#include "game/app/admin/AdminModule.h"
#include "game/app/bootstrap/StartCoversService.h"
#include "game/base/abtest/AbTestService.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/base/vibration/VibratorService.h"
#include "game/catalog/BookCatalogModule.h"
#include "game/home/ProfileModule.h"
#include "game/player/PlayerModule.h"
#include "game/rewards/RewardsModule.h"
#include "game/store/CoinConverterModule.h"
#include "game/store/CurrencyAccrualModule.h"
#include "game/store/StoreModule.h"
#include "game/story/ProgressModule.h"
#include "game/story/StoryModule.h"
#include "game/story/award/StoryAwardModule.h"
#include "game/story/cutscene/CutsceneModule.h"
#include "resources/previews/PrerendersService.h"
#include "resources/previews/VideoPreviewerService.h"
#include "ui/UiModule.h"

namespace Taleon::GameContextSetup {

Ref<IoCContainer> Init(const Ref<SceneObject>& owner) {
    const Ref<IoCContainer> container = owner->AddComponent<IoCContainer>();
    // Set before the modules register; from here on AppContext leads to a container that is still
    // being filled, so a module must not resolve anything in Configure.
    AppContext::SetContainer(container);
    Configure(*container);
    return container;
}

// Nothing is resolved while modules register, so their order is free: keep it alphabetical.
void Configure(IoCContainer& container) {
    // No header above bears this module's name; the same holds for GeoIpModule and VibratorModule,
    // whose includes are those of the services.
    container.RegisterModule(AbTestModule());
    container.RegisterModule(AccountModule());
    container.RegisterModule(AdModule());
    container.RegisterModule(AnalyticsModule());
    // Registered for every player, not only administrators; who gets the console is decided
    // elsewhere.
    container.RegisterModule(AdminModule());
    container.RegisterModule(AdTrackingModule());
    // Brings in ResourcesModule as well, which AppModule registers itself, so that one is not
    // listed here.
    container.RegisterModule(AppModule());
    container.RegisterModule(AuthModule());
    container.RegisterModule(BookCatalogModule());
    container.RegisterModule(CharacterModule());
    container.RegisterModule(CoinConverterModule());
    container.RegisterModule(CurrencyAccrualModule());
    container.RegisterModule(CutsceneModule());
    container.RegisterModule(EventBusModule());
    container.RegisterModule(GeoIpModule());
    container.RegisterModule(InAppWebBrowserModule());
    container.RegisterModule(LanguageModule());
    container.RegisterModule(MonitoringModule());
    container.RegisterModule(PlayerModule());
    container.RegisterModule(PrerendersModule());
    container.RegisterModule(ProfileModule());
    container.RegisterModule(ProgressModule());
    container.RegisterModule(RateAppModule());
    container.RegisterModule(ReferralModule());
    container.RegisterModule(RewardsModule());
    container.RegisterModule(StartCoversModule());
    container.RegisterModule(StoreModule());
    container.RegisterModule(StoryAwardModule());
    container.RegisterModule(StoryModule());
    container.RegisterModule(UiModule());
    container.RegisterModule(VideoPreviewerModule());
    container.RegisterModule(VibratorModule());
}

} // namespace Taleon::GameContextSetup
