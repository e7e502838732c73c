#include "game/story/screen/StoryExit.h"

#include "core/ioc/AppContext.h"
#include "game/app/ui/CoversLoadingScreen.h"
#include "game/story/context/StoryContext.h"

namespace Taleon {

void StoryExit::ToHome(HomeScreenArguments /*arguments*/) {}

Task<> StoryExit::AfterChapter(HomeScreenArguments arguments) {
    if (AppContext::Resolve<StoryContext>()->IsInstall()) {
        AppContext::Resolve<ScreenManager>()->LoadScreen<CoversLoadingScreen>(arguments);
        co_return;
    }
    ToHome(arguments);
}

} // namespace Taleon
