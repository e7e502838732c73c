/*
 * Leads out of a chapter by resolving the services it needs at each call, so it holds no state of
 * its own. Except after an install chapter, each way ends in ToHome.
 */
#include "game/story/screen/StoryExit.h"

#include "core/ioc/AppContext.h"
#include "game/ads/WaitDialogPreloader.h"
#include "game/base/bootstrap/UpdateNewsService.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/common/Alert.h"
#include "game/story/context/StoryContext.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon {

void StoryExit::ToHome(HomeScreenArguments arguments) {
    AppContext::Resolve<IGameRouter>()->OpenHome(arguments);
}

void StoryExit::ToBookOfUnreadableChapter(int bookId) {
    // The book id is captured by value, because the callback runs after this function has
    // returned.
    AppContext::Resolve<DialogManager>()->ShowModal<Alert>("#chapterUnreadableTitle", "#chapterUnreadableMessage",
                                                           [bookId] { ToHome(HomeScreenArguments::Chapter(bookId)); });
}

void StoryExit::ToBookReadOnElsewhere(int bookId) {
    AppContext::Resolve<DialogManager>()->ShowModal<Alert>("#progressReadOnElsewhereTitle",
                                                           "#progressReadOnElsewhereMessage",
                                                           [bookId] { ToHome(HomeScreenArguments::Chapter(bookId)); });
}

Task<> StoryExit::AfterChapter(HomeScreenArguments arguments) {
    // This branch returns early, so neither the news update nor the preloader runs on it.
    // Otherwise the preloader covers the wait for the news, and home opens only afterwards.
    if (AppContext::Resolve<StoryContext>()->IsInstall()) {
        AppContext::Resolve<IGameRouter>()->OpenCoversLoading(arguments);
        co_return;
    }
    const auto preloader = AppContext::Resolve<WaitDialogPreloader>();
    preloader->Show();
    co_await AppContext::Resolve<UpdateNewsService>()->UpdateGameNews();
    preloader->Hide();
    ToHome(arguments);
}

} // namespace Taleon
