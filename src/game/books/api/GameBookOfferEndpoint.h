/*
 * Declares the requests for book offers, each a task that yields the server's answer.
 */
#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/books/model/BookOffer.h"

namespace Taleon {

// A forward declaration is enough here; code that reads the block's members needs CatalogPages.h.
struct BookBlockDescriptor;

/// The running discounts on books.
class GameBookOfferEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<Ref<BookOffer>>> GetActive();
    Task<Ref<BookOffer>> GetDiamondsOffer(BookOfferChoiceType choiceType, int bookId);
    Task<Ref<BookOffer>> GetKeysOffer(int bookId);
    Task<Ref<BookBlockDescriptor>> GetOfferBlock();
};

} // namespace Taleon
