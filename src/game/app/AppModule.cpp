/*
 * Registers the services that the rest of the game leans on: API clients, resources,
 * configuration, script parsing, memory checks and navigation. The calls here only bind types;
 * GameContextSetup runs them along with the other modules.
 */
#include "game/app/AppModule.h"

#include "core/api/ApiClient.h"
#include "core/webapi/ApiClient.h"
#include "engine/parser/ScriptParser.h"
#include "game/app/GameRouter.h"
#include "game/app/bootstrap/BundleRefetcher.h"
#include "game/app/bootstrap/NewsBootstrap.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/GameConfig.h"
#include "game/base/memory/CheckMemoryService.h"
#include "resources/ResourcesModule.h"

namespace Taleon {

void AppModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ApiClient>();
    container.RegisterSingleton<WebApi::ApiClient>();
    container.RegisterSingleton<GameApiClient>();
    container.RegisterModule(ResourcesModule());
    container.RegisterSingleton<GameConfig>();
    // An alias rather than a second singleton, so the manifest interface and GameConfig share one
    // configuration.
    container.RegisterAlias<IManifestConfig, GameConfig>();
    container.RegisterSingleton<ScriptParser>();
    container.RegisterSingleton<CheckMemoryService>();
    container.RegisterSingleton<IBundleRefetch, BundleRefetcher>();
    // The one class registered directly here without being a singleton.
    container.Register<DescriptorAccess>();
    container.RegisterSingleton<GameRouter>();
    container.RegisterAlias<IGameRouter, GameRouter>();
    container.RegisterSingleton<INewsBootstrap, NewsBootstrap>();
}

} // namespace Taleon
