/*
 * Loads the library, the home page and the top lists one after another, strips the old books from
 * them and then fetches the offer block. The results stay in fields that the getters hand out, and
 * a new load replaces them. The book service must have its old books before Init runs, because
 * they are removed once per load.
 */
#include "game/books/service/BookCatalogService.h"

#include "game/books/api/BookCatalogEndpoint.h"
#include "game/books/api/GameBookOfferEndpoint.h"
#include "game/books/service/BookService.h"

namespace Taleon {

void BookCatalogService::Describe(Injections<BookCatalogService>& d) {
    d.Inject(&BookCatalogService::_apiClient, &BookCatalogService::_bookService);
}

Task<> BookCatalogService::Init() {
    const Ref<BookCatalogEndpoint> endpoint = _apiClient->BookCatalog();
    _libraryPage = New<Taleon::LibraryPage>(co_await endpoint->GetLibraryPage());
    _homePage = New<Taleon::HomePage>(co_await endpoint->GetHomePage());
    _topMonthBooks = New<Taleon::TopMonthBooks>(co_await endpoint->GetTopMonth());
    // Has to follow all three assignments, since it dereferences every page.
    UpdateWithOldBooks();
    co_await LoadBookOffer();
}

void BookCatalogService::UpdateWithOldBooks() {
    for (const Ref<Book>& book : _bookService->OldBooks()) {
        _libraryPage->RemoveBook(book->Id);
        _homePage->RemoveBook(book->Id);
        _topMonthBooks->RemoveBook(book->Id);
    }
}

Task<Ref<BookBlockDescriptor>> BookCatalogService::LoadBookOffer() {
    // Replaces the stored block, so a separate call refreshes the offer without reloading the
    // pages.
    _bookOfferBlock = co_await _apiClient->BookOffer()->GetOfferBlock();
    co_return _bookOfferBlock;
}

void BookCatalogService::Clear() {
    _libraryPage = nullptr;
    _homePage = nullptr;
}

Task<> BookCatalogService::AdminSwitchRating(int lastTime, int currentTime) {
    return _apiClient->BookCatalog()->AdminSwitchRating(lastTime, currentTime);
}

std::optional<QString> BookCatalogService::FindGenreName(const QString& genreName) const {
    if (!_libraryPage || genreName.isEmpty()) {
        return std::nullopt;
    }
    for (const LibraryGenreDescriptor& genre : _libraryPage->Genres) {
        // Lowering both sides lets "DRAMA" find "Drama"; the first match wins, and its own
        // spelling is returned.
        if (genre.Name.toLower() == genreName.toLower()) {
            return genre.Name;
        }
    }
    return std::nullopt;
}

} // namespace Taleon
