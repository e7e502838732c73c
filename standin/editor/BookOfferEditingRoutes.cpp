/*
 * Lets administrators and CMs add, remove and list book offers. Insert and Delete work directly on
 * the offer table, while the list comes from EditorBookOffers.
 */
#include "editor/EditorRoutes.h"
#include "game/LiveOps.h"

namespace Taleon::Standin {
namespace {

constexpr int WHOLE_PERCENT = 100;

/// Stores the offer under a new id. Its times are the editor's wall-clock readings counted as UTC.
Json Insert(EditorCall& call) {
    BookOffer offer;
    try {
        offer = call.Params().Object("bookOffer").get<BookOffer>();
    } catch (const Json::exception&) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "bookOffer is no offer");
    }
    if (offer.Percent < 0 || offer.Percent > WHOLE_PERCENT) {
        // An offer outside 0 to 100 percent is answered with false, not with an error; 0 and 100
        // themselves pass.
        return false;
    }
    BookOfferTable offers(call.Base.Db);
    // Whatever id and status the editor sent are overwritten before the offer is stored.
    offer.Id = offers.Items.NextId(BookOfferTable::FIRST_ID);
    offer.Status = 0;
    offers.Items.Put(offer.Id, 0, offer);
    return true;
}

Json Delete(EditorCall& call) {
    BookOfferTable offers(call.Base.Db);
    const int id = call.Params().Int("id");
    // An unknown id ends the call here, so true means that an offer was there to remove.
    Require(offers.Items.Find(id), "book offer");
    offers.Items.Remove(id);
    return true;
}

Json AllOffers(EditorCall& call) {
    return EditorBookOffers(call.Base);
}

EditorRoutes BookOfferEditingRoutes() {
    return {
        {"bookOffer/insert", {&Insert, Permission::ADMIN_TOOLS}},
        {"bookOffer/delete", {&Delete, Permission::ADMIN_TOOLS}},
        {"bookOffer/getAllOffers", {&AllOffers, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

EDITOR_ROUTES(BookOfferEditingRoutes);

} // namespace Taleon::Standin
