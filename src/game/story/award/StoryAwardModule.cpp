/*
 * Registers the award service as a singleton, shared by all who resolve it.
 */
#include "game/story/award/StoryAwardModule.h"

#include "game/story/award/StoryAwardService.h"

namespace Taleon {

void StoryAwardModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<StoryAwardService>();
}

} // namespace Taleon
