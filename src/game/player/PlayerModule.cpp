/*
 * Registers the player service with the container as a singleton.
 */
#include "game/player/PlayerModule.h"

#include "game/player/service/PlayerService.h"

namespace Taleon {

void PlayerModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<PlayerService>();
}

} // namespace Taleon
