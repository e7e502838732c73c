/*
 * Joins two lists from the server, the offers granted to the player and the catalogue that
 * describes them, by the offer id. An offer can be sold only if it is in both and has not ended,
 * which IsActiveOffer decides for the list of active descriptors and for BuyOffer. Listeners hear
 * of new offers through UpdateOffers, which ReloadOffers uses too.
 */
#include "game/store/offers/PlayerOfferService.h"

#include "game/store/StoreDialogs.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/billing/ShopService.h"
#include "game/store/offers/OfferEndpoint.h"

namespace Taleon {

void PlayerOfferService::Describe(Injections<PlayerOfferService>& d) {
    d.Inject(&PlayerOfferService::_api, &PlayerOfferService::_shop, &PlayerOfferService::_purchases,
             &PlayerOfferService::_dialogs);
}

Task<> PlayerOfferService::Init() {
    _offers = co_await _api->Offer()->GetPlayerOffers();
    // Asked after the offers are stored, so if this request throws, the new offers stand beside
    // the former catalogue.
    _descriptors = co_await _api->Offer()->GetOfferDescriptors();
}

Task<> PlayerOfferService::ReloadOffers() {
    UpdateOffers(co_await _api->Offer()->GetPlayerOffers());
}

void PlayerOfferService::UpdateOffers(const PlayerOffers& offers) {
    // Replaced before the event goes out, so that a listener that asks this service sees the new
    // offers.
    _offers = offers;
    Dispatch(OffersChangedEvent(offers));
}

Ref<PlayerOffer> PlayerOfferService::GetPlayerOffer(const QString& offerId) const {
    const auto found = std::ranges::find_if(_offers, [&](const auto& offer) { return offer->OfferId == offerId; });
    return found == _offers.end() ? nullptr : *found;
}

Ref<OfferDescriptor> PlayerOfferService::GetOfferDescriptor(const QString& offerId) const {
    const auto found =
        std::ranges::find_if(_descriptors, [&](const auto& descriptor) { return descriptor->Id == offerId; });
    return found == _descriptors.end() ? nullptr : *found;
}

Ref<PlayerOffer> PlayerOfferService::GetRandomOffer() const {
    PlayerOffers running = _offers;
    std::erase_if(running, [](const auto& offer) { return offer->IsExpired(); });
    // The upper limit of bounded is excluded: three running offers give an index from 0 to 2. The
    // catalogue is not consulted, so the offer may still fail IsActiveOffer.
    return running.empty() ? nullptr : running[QRandomGenerator::global()->bounded(int(running.size()))];
}

bool PlayerOfferService::IsActiveOffer(const QString& offerId) const {
    const Ref<PlayerOffer> offer = GetPlayerOffer(offerId);
    return offer && !offer->IsExpired() && GetOfferDescriptor(offerId);
}

std::vector<Ref<OfferDescriptor>> PlayerOfferService::GetActiveDescriptors() const {
    std::vector<Ref<OfferDescriptor>> active = _descriptors;
    std::erase_if(active, [this](const auto& descriptor) { return !IsActiveOffer(descriptor->Id); });
    return active;
}

Task<Ref<InappDescriptor>> PlayerOfferService::BuyOffer(QString offerId, PaymentReasonType reasonType,
                                                        PaymentSourceType sourceType) {
    if (!IsActiveOffer(offerId)) {
        co_return nullptr;
    }
    if (!_purchases->Inited()) {
        co_await _dialogs->ShowNotReadyAlert();
        co_return nullptr;
    }
    // The descriptor is not null: IsActiveOffer has just found it, and nothing on this path
    // suspends in between.
    const Ref<InappDescriptor> inapp = GetOfferDescriptor(offerId)->ToInappDescriptor();
    try {
        // The offer id goes along because the in-app carries only the id of the pack.
        co_await _shop->BuyOffer(inapp, reasonType, sourceType, offerId);
        co_return inapp;
    } catch (const std::exception&) {
        // The purchase service has told the player already.
        co_return nullptr;
    }
}

} // namespace Taleon
