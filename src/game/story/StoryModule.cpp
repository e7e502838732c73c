#include "game/story/StoryModule.h"

#include "game/story/context/StoryContext.h"

namespace Taleon {

void StoryModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<StoryContext>();
    container.RegisterAlias<ISilhouetteSource, StoryContext>();
}

} // namespace Taleon
