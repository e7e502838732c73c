#pragma once

#include "game/app/ui/CoversLoadingScreen.h"

namespace Taleon {

class BookCatalogService;
class BookService;
class ProgressService;

/// The way home after the language of the books has changed: it reloads the books, the catalog and the progress too.
class BookLoadingScreen final : public CoversLoadingScreen {
public:
    static void Describe(Describer<BookLoadingScreen>& d);
    Task<> Init();

private:
    Task<> ReloadAndGoHome();

    Ref<IL10nService> _l10n;
    Ref<BookService> _bookService;
    Ref<BookCatalogService> _bookCatalogService;
    Ref<ProgressService> _progressService;
};

} // namespace Taleon
