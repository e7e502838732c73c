/*
 * Adds a new GameBootstrap to the given host and waits for its news list, which removes the
 * component itself.
 */
#include "game/app/bootstrap/NewsBootstrap.h"

#include "game/app/bootstrap/GameBootstrap.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

Task<> NewsBootstrap::LoadOnlyGameNews(Ref<SceneObject> host) {
    co_await host->AddComponent<GameBootstrap>()->LoadOnlyGameNews();
}

} // namespace Taleon
