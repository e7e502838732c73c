/*
 * Asks the server for the active offers, for the diamond or key offer of one book, and for the
 * block that presents offers.
 */
#include "game/books/api/GameBookOfferEndpoint.h"

#include "game/books/model/CatalogPages.h"

namespace Taleon {

namespace {

// Hands back the unfinished builder, so that each caller can add its parameters and still share
// the retry limit.
ApiRequest::Builder Call(const QString& path) {
    return ApiRequest::Create(path).MaxRetryCount(2);
}

} // namespace

Task<std::vector<Ref<BookOffer>>> GameBookOfferEndpoint::GetActive() {
    return Request<std::vector<Ref<BookOffer>>>(Call("bookOffer/getActiveOffers").Build());
}

Task<Ref<BookOffer>> GameBookOfferEndpoint::GetDiamondsOffer(BookOfferChoiceType choiceType, int bookId) {
    // The choice type travels as its number, such as 1 for CHOICE, so reordering the enum changes
    // what the server receives.
    return Request<Ref<BookOffer>>(
        Call("bookOffer/getDiamondsOffer").AddParam("choiceType", int(choiceType)).AddParam("bookId", bookId).Build());
}

Task<Ref<BookOffer>> GameBookOfferEndpoint::GetKeysOffer(int bookId) {
    return Request<Ref<BookOffer>>(Call("bookOffer/getKeysOffer").AddParam("bookId", bookId).Build());
}

Task<Ref<BookBlockDescriptor>> GameBookOfferEndpoint::GetOfferBlock() {
    return Request<Ref<BookBlockDescriptor>>(Call("bookOffer/getOfferBlock").Build());
}

} // namespace Taleon
