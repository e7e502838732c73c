/*
 * Registers the ad classes as singletons and chooses the ad provider from the configuration.
 * Consumers ask for `IAdService` and `IAdValidator`, so they do not depend on which provider was
 * chosen.
 */
#include "game/ads/AdModule.h"

#include "game/ads/AdEndpoints.h"
#include "game/ads/AdService.h"
#include "game/ads/WaitDialogPreloader.h"
#include "game/ads/diamonds/AdDiamondService.h"
#include "game/ads/dummy/DummyAdProvider.h"
#include "game/ads/providers/FakeAdProvider.h"
#include "game/ads/providers/NoneAdService.h"
#include "game/ads/providers/applovin/AppLovinService.h"
#include "game/base/config/GameConfig.h"
#include "platform/vendors/ads/MaxSdk.h"

namespace Taleon {

namespace {

Ref<IAdService> CreateIAdProvider() {
    switch (const AdProviderType type = AppContext::Resolve<GameConfig>()->AdProviderType()) {
    case AdProviderType::FAKE: return New<FakeAdProvider>();
    case AdProviderType::NONE: return New<NoneAdService>();
    // Takes the SDK from the container, so the provider works with the same instance whose reward
    // event `AdService` listens to.
    case AdProviderType::APPLOVIN: return New<AppLovinService>(AppContext::Resolve<MaxSdk>());
    // A type without a provider here stops with an exception instead of leaving the game without
    // ads unnoticed.
    default: throw Exception("unrecognized ad providertype " + EnumName(type));
    }
}

} // namespace

void AdModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<MaxSdk>();
    container.RegisterSingleton<IAdValidator, AdEndpoint>();
    // The function itself is handed over, so the configuration is read when the container makes
    // the provider, not in this line.
    container.RegisterSingleton<IAdService>(CreateIAdProvider);
    container.RegisterSingleton<AdService>();
    container.RegisterSingleton<AdGeneralEndpoint>();
    container.RegisterSingleton<DummyAdProvider>();
    container.RegisterSingleton<WaitDialogPreloader>();
    container.RegisterSingleton<AdDiamondService>();
}

} // namespace Taleon
