/*
 * Registers the cutscene service as a singleton, so its users share one instance.
 */
#include "game/story/cutscene/CutsceneModule.h"

#include "game/story/cutscene/CutsceneService.h"

namespace Taleon {

void CutsceneModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<CutsceneService>();
}

} // namespace Taleon
