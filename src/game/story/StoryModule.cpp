/*
 * Registers the story context and the translation suggestions as singletons, and lets
 * ISilhouetteSource resolve to that same story context.
 */
#include "game/story/StoryModule.h"

#include "game/story/context/StoryContext.h"
#include "game/story/suggest/SuggestTranslationService.h"

namespace Taleon {

void StoryModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<StoryContext>();
    container.RegisterSingleton<SuggestTranslationService>();
    container.RegisterAlias<ISilhouetteSource, StoryContext>();
}

} // namespace Taleon
