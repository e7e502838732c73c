/*
 * Fills the container with the clients, configurations, script parser and routers that the
 * editor's features share. Most are singletons; `ApiClient` and `DescriptorAccess` are registered
 * without that. Interfaces are bound beside their classes, so code can ask for a router or the
 * manifest configuration without naming the class behind it.
 */
#include "editor/app/AppModule.h"

#include "core/api/ApiClient.h"
#include "editor/app/EditorRouter.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/config/EditorConfig.h"
#include "engine/parser/ScriptParser.h"
#include "game/app/GameRouter.h"
#include "game/app/bootstrap/NewsBootstrap.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/GameConfig.h"
#include "game/base/memory/CheckMemoryService.h"
#include "resources/ResourcesModule.h"

namespace Taleon::Editor {

void AppModule::Configure(IoCContainer& container) {
    container.Register<ApiClient>();
    container.RegisterSingleton<GameApiClient>();
    container.RegisterModule(ResourcesModule());
    container.RegisterSingleton<GameConfig>();
    // The alias names a class that is registered just above it; keep the two together, as with
    // both routers below.
    container.RegisterAlias<IManifestConfig, GameConfig>();
    container.RegisterSingleton<ScriptParser>();
    container.RegisterSingleton<EditorApiClient>();
    container.RegisterSingleton<EditorConfig>();
    container.RegisterSingleton<EditorRouter>();
    container.RegisterAlias<IEditorRouter, EditorRouter>();
    // The game's features held here open the game's screens and refresh its news through these.
    container.RegisterSingleton<GameRouter>();
    container.RegisterAlias<IGameRouter, GameRouter>();
    // Here the interface and its class are bound in one call, without a separate alias.
    container.RegisterSingleton<INewsBootstrap, NewsBootstrap>();
    container.RegisterSingleton<CheckMemoryService>();
    // The chapter screen's embedded web view service comes here.
    container.Register<DescriptorAccess>();
}

} // namespace Taleon::Editor
