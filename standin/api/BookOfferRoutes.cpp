/*
 * Answers the client's questions about book offers. A lookup that finds no offer answers null,
 * while the list of running offers can be empty. The offers themselves come from shared functions;
 * the handlers here only filter and shape them.
 */
#include "api/Routes.h"
#include "game/Economy.h"
#include "game/LiveOps.h"
#include "game/Wording.h"

namespace Taleon::Standin {
namespace {

Json OrNull(const std::optional<BookOffer>& offer) {
    return offer ? Json(*offer) : Json();
}

Json ActiveOffers(Call& call) {
    std::vector<BookOffer> offers = AllBookOffers(call);
    std::erase_if(offers, [&](const BookOffer& offer) { return !IsRunning(call, offer); });
    return offers;
}

Json DiamondsOffer(Call& call) {
    // The bounds keep the cast below within the enum's values from 0 to INVENTORY.
    const int choiceType = call.Params.IntBetween("choiceType", 0, static_cast<int>(BookOfferChoiceType::INVENTORY));
    return OrNull(FindBookOffer(call, call.Params.Int("bookId"), BookOfferType::DIAMONDS,
                                static_cast<BookOfferChoiceType>(choiceType)));
}

Json KeysOffer(Call& call) {
    return OrNull(FindBookOffer(call, call.Params.Int("bookId"), BookOfferType::KEYS));
}

Json OfferBlock(Call& call) {
    for (const BookOffer& offer : AllBookOffers(call)) {
        // The first running offer that qualifies wins, so the order of the offers decides when
        // several could fill the block.
        if (offer.ShowAsBlock && !offer.Books.empty() && IsRunning(call, offer)) {
            return {{"name", offer.BlockName}, {"hideLink", true}, {"books", BookList(offer.Books)}};
        }
    }
    return nullptr;
}

} // namespace

Routes BookOfferRoutes() {
    return {
        {"bookOffer/getActiveOffers", {ActiveOffers}},
        {"bookOffer/getDiamondsOffer", {DiamondsOffer}},
        {"bookOffer/getKeysOffer", {KeysOffer}},
        {"bookOffer/getOfferBlock", {OfferBlock}},
    };
}

} // namespace Taleon::Standin
