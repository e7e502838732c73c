#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/books/model/CatalogPages.h"

namespace Taleon {

/// The catalog pages in the reader's language. A page or list that the server leaves out is empty.
class BookCatalogEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<LibraryPage> GetLibraryPage();
    Task<HomePage> GetHomePage();
    Task<TopMonthBooks> GetTopMonth();
    Task<> AdminSwitchRating(int lastTime, int currentTime);
};

} // namespace Taleon
