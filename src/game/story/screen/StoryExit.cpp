#include "game/story/screen/StoryExit.h"

#include "core/ioc/AppContext.h"
#include "game/ads/WaitDialogPreloader.h"
#include "game/analytics/news/UpdateNewsService.h"
#include "game/app/ui/CoversLoadingScreen.h"
#include "game/home/HomeScreen.h"
#include "game/story/context/StoryContext.h"

namespace Taleon {

void StoryExit::ToHome(HomeScreenArguments arguments) {
    AppContext::Resolve<ScreenManager>()->LoadScreen<HomeScreen>(arguments);
}

Task<> StoryExit::AfterChapter(HomeScreenArguments arguments) {
    if (AppContext::Resolve<StoryContext>()->IsInstall()) {
        AppContext::Resolve<ScreenManager>()->LoadScreen<CoversLoadingScreen>(arguments);
        co_return;
    }
    const auto preloader = AppContext::Resolve<WaitDialogPreloader>();
    preloader->Show();
    co_await AppContext::Resolve<UpdateNewsService>()->UpdateGameNews();
    preloader->Hide();
    ToHome(arguments);
}

} // namespace Taleon
