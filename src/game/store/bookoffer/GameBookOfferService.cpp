/*
 * Passes questions about discounts on to the book offer endpoint, and remembers the last keys
 * offer that was fetched with an update.
 */
#include "game/store/bookoffer/GameBookOfferService.h"

#include "game/books/api/GameBookOfferEndpoint.h"

namespace Taleon {

void GameBookOfferService::Describe(Injections<GameBookOfferService>& d) {
    d.Inject(&GameBookOfferService::_api);
}

Task<Ref<BookOffer>> GameBookOfferService::GetDiamondsOffer(BookOfferChoiceType choiceType, int bookId) {
    return _api->BookOffer()->GetDiamondsOffer(choiceType, bookId);
}

Task<Ref<BookOffer>> GameBookOfferService::GetKeysOffer(int bookId) {
    return _api->BookOffer()->GetKeysOffer(bookId);
}

// The kept offer changes only once the answer is in: a failed request throws and leaves the
// previous one, while a null answer replaces it.
Task<Ref<BookOffer>> GameBookOfferService::GetKeysOfferWithUpdate(int bookId) {
    _keyOffer = co_await GetKeysOffer(bookId);
    co_return _keyOffer;
}

} // namespace Taleon
