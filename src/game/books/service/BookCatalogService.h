#pragma once

#include "core/ioc/Injection.h"
#include "game/books/model/CatalogPages.h"
#include "platform/async/Task.h"

namespace Taleon {

class BookService;
class GameApiClient;

/// The catalog pages that the server composes for the reader's language, without the old books.
/// Each is null until it is loaded.
class BookCatalogService : public Object {
public:
    static void Describe(Injections<BookCatalogService>& d);

    /// Loads all pages and the offer block anew.
    Task<> Init();
    /// Null when there is no offer.
    Task<Ref<BookBlockDescriptor>> LoadBookOffer();
    /// Forgets the library and the home page; the top lists and the offer block stay.
    void Clear();
    Task<> AdminSwitchRating(int lastTime, int currentTime);

    const Ref<Taleon::LibraryPage>& LibraryPage() const { return _libraryPage; }
    const Ref<Taleon::HomePage>& HomePage() const { return _homePage; }
    const Ref<Taleon::TopMonthBooks>& TopMonthBooks() const { return _topMonthBooks; }
    const Ref<BookBlockDescriptor>& BookOfferBlock() const { return _bookOfferBlock; }

    /// The library's own spelling of a genre that is named in any letter case.
    std::optional<QString> FindGenreName(const QString& genreName) const;
    bool HasSameGenre(const QString& genreName) const { return FindGenreName(genreName).has_value(); }

private:
    void UpdateWithOldBooks();

    Ref<GameApiClient> _apiClient;
    Ref<BookService> _bookService;
    Ref<Taleon::LibraryPage> _libraryPage;
    Ref<Taleon::HomePage> _homePage;
    Ref<Taleon::TopMonthBooks> _topMonthBooks;
    Ref<BookBlockDescriptor> _bookOfferBlock;
};

} // namespace Taleon
