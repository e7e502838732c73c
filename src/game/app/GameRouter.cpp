/*
 * Turns navigation requests into calls on the screen and dialog managers, so callers need only
 * IGameRouter and not the screen classes. Whole screens go through LoadScreen, while the book page
 * and the quick purchase open as modal dialogs.
 */
#include "game/app/GameRouter.h"

#include "game/app/GameApplication.h"
#include "game/app/ui/BookLoadingScreen.h"
#include "game/app/ui/CoversLoadingScreen.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/home/HomeScreen.h"
#include "game/store/shop/FastBuyDialog.h"
#include "ui/screens/ScreenManager.h"

namespace Taleon {

void GameRouter::Describe(Injections<GameRouter>& d) {
    d.Inject(&GameRouter::_screenManager, &GameRouter::_dialogManager);
}

void GameRouter::OpenHome(HomeScreenArguments arguments) {
    _screenManager->LoadScreen<HomeScreen>(arguments);
}

void GameRouter::OpenCoversLoading(HomeScreenArguments arguments) {
    _screenManager->LoadScreen<CoversLoadingScreen>(arguments);
}

void GameRouter::OpenBookLoading() {
    _screenManager->LoadScreen<BookLoadingScreen>();
}

void GameRouter::OpenBookPage(const MainEpisodePageInfo& pageInfo) {
    _dialogManager->ShowModal<ChapterSelectDialog>(pageInfo);
}

const MainEpisodePageInfo* GameRouter::ShownBookPage() {
    const Ref<ChapterSelectDialog> page = _dialogManager->GetDialog<ChapterSelectDialog>();
    // Points into the open dialog, so use it at once and do not keep it; null when no such dialog
    // is found.
    return page ? &page->PageInfo() : nullptr;
}

void GameRouter::OpenFastBuy(int keys, int diamonds) {
    _dialogManager->ShowModal<FastBuyDialog>(keys, diamonds, /*canShowDescription=*/true);
}

void GameRouter::Restart() {
    GameApplication::Restart();
}

} // namespace Taleon
