/*
 * Refills the language-dependent data behind the loading panel of CoversLoadingScreen. The panel
 * comes up first, then books, catalog and progress are loaded in turn, and the base's cover
 * loading ends the run by opening the home screen.
 */
#include "game/app/ui/BookLoadingScreen.h"

#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/player/service/ProgressService.h"

namespace Taleon {

namespace {

constexpr float SECONDS_BEFORE_RELOAD = 0.5F;

} // namespace

void BookLoadingScreen::Describe(Describer<BookLoadingScreen>& d) {
    d.Base<CoversLoadingScreen>();
    d.Inject(&BookLoadingScreen::_l10n, &BookLoadingScreen::_bookService, &BookLoadingScreen::_bookCatalogService,
             &BookLoadingScreen::_progressService);
    d.Created(&BookLoadingScreen::Init);
}

Task<> BookLoadingScreen::Init() {
    // Set before the panel is created, so that its texts are looked up in the new language.
    _l10n->SetLang(LangUtils::ValueOf(SettingsData::Lang()));
    co_await ShowLoadingDialog(HomeScreenArguments::Init());
    co_await Delay(SECONDS_BEFORE_RELOAD, DestroyToken());
    co_await Guard(ReloadAndGoHome(), "BookLoadingScreen init error", "#loadError1");
}

// The steps run one by one, and one that throws skips the rest, so home opens only after all have
// succeeded.
Task<> BookLoadingScreen::ReloadAndGoHome() {
    co_await _bookService->InitBooks();
    co_await _bookCatalogService->Init();
    co_await _progressService->InitProgress();
    co_await LoadCoversAndGoHome();
}

} // namespace Taleon
