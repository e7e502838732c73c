/*
 * Registers the progress, reading and kept-award services as singletons, so that those who resolve
 * them from the container share one instance.
 */
#include "game/story/ProgressModule.h"

#include "game/player/service/ProgressService.h"
#include "game/story/reading/KeptAwardService.h"
#include "game/story/reading/ReadingService.h"

namespace Taleon {

void ProgressModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ProgressService>();
    container.RegisterSingleton<ReadingService>();
    container.RegisterSingleton<KeptAwardService>();
}

} // namespace Taleon
