#include "game/catalog/BookCatalogModule.h"

#include "game/catalog/service/BookCatalogService.h"
#include "game/catalog/service/BookService.h"
#include "game/catalog/service/MainMenuService.h"

namespace Taleon {

void BookCatalogModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BookService>();
    container.RegisterSingleton<BookCatalogService>();
    container.RegisterSingleton<MainMenuService>();
}

} // namespace Taleon
