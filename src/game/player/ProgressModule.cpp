/*
 * Registers the progress service with the container as a singleton.
 */
#include "game/player/ProgressModule.h"

#include "game/player/service/ProgressService.h"

namespace Taleon {

void ProgressModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ProgressService>();
}

} // namespace Taleon
