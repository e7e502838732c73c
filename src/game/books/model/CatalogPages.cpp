/*
 * Takes a book off the catalog pages; blocks and genres share one template, while banners and top
 * lists are filtered directly.
 */
#include "game/books/model/CatalogPages.h"

namespace Taleon {
namespace {

template <IBooks Shelf>
void UpdateOldBookDescriptors(std::vector<Shelf>& shelves, int bookId) {
    for (Shelf& shelf : shelves) {
        if (const auto book = std::ranges::find(shelf.Books, bookId, &BookDescriptor::Id); book != shelf.Books.end()) {
            shelf.Books.erase(book);
        }
    }
    // This also drops shelves that arrived empty, even when the book was on none of them.
    std::erase_if(shelves, [](const Shelf& shelf) { return shelf.Books.empty(); });
}

} // namespace

void HomePage::RemoveBook(int bookId) {
    std::erase_if(Banners, [bookId](const MainBannerDescriptor& banner) {
        bool isNumber = false;
        // toInt gives 0 for an offer's textual identifier, so without the flag a book id of 0
        // would match it.
        return banner.Id.toInt(&isNumber) == bookId && isNumber;
    });
    UpdateOldBookDescriptors(BookBlocks, bookId);
}

void LibraryPage::RemoveBook(int bookId) {
    UpdateOldBookDescriptors(Genres, bookId);
}

void TopMonthBooks::RemoveBook(int bookId) {
    const auto isTheBook = [bookId](const TopRatingBook& entry) { return entry.BookId == bookId; };
    std::erase_if(TopBookRatingList, isTheBook);
    std::erase_if(TopBookViewList, isTheBook);
}

} // namespace Taleon
