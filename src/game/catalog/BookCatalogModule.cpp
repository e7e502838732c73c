/*
 * Registers the services for books, catalog pages and the home menu as singletons, so that those
 * who inject one share its state.
 */
#include "game/catalog/BookCatalogModule.h"

#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/books/service/MainMenuService.h"

namespace Taleon {

void BookCatalogModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BookService>();
    container.RegisterSingleton<BookCatalogService>();
    container.RegisterSingleton<MainMenuService>();
}

} // namespace Taleon
