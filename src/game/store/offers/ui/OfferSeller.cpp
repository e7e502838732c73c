/*
 * Reports offers to analytics and runs their sale for banners and pop-ups alike: a tap is
 * published first, then the offer is checked, bought and followed by a purchase alert.
 */
#include "game/store/offers/ui/OfferSeller.h"

#include "game/store/StoreDialogs.h"
#include "game/store/offers/PlayerOfferService.h"

namespace Taleon {

void OfferSeller::Describe(Injections<OfferSeller>& d) {
    d.Inject(&OfferSeller::_offers, &OfferSeller::_dialogs, &OfferSeller::_events);
}

void OfferSeller::ReportShown(const OfferDescriptor& offer, const QString& target) const {
    _events->Publish(OfferEvent::SHOW, {offer.Id, target, offer.Type, offer.Name});
}

Task<bool> OfferSeller::Sell(OfferEvent click, PaymentReasonType reasonType, PaymentSourceType sourceType) {
    _events->Publish(OfferEvent::CLICK, click);
    // Checked at the tap, because a banner stays up after its countdown ends; the click is already
    // reported by then.
    if (!_offers->IsActiveOffer(click.OfferId)) {
        _dialogs->ShowAlert("#offerNotExistTitle", "#offerNotExistDescription").Forget();
        co_return false;
    }
    if (const Ref<InappDescriptor> bought = co_await _offers->BuyOffer(click.OfferId, reasonType, sourceType)) {
        _dialogs->ShowPurchaseAlert(bought);
    }
    // Also true when BuyOffer returned null: it tells that the offer was active, not that it was
    // bought.
    co_return true;
}

} // namespace Taleon
