/*
 * Registers the player profile service as a singleton, shared by its users.
 */
#include "game/home/ProfileModule.h"

#include "game/player/service/PlayerProfileService.h"

namespace Taleon {

void ProfileModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<PlayerProfileService>();
}

} // namespace Taleon
