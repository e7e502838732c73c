#pragma once

#include "core/events/GameEventDispatcher.h"
#include "core/ioc/Injection.h"
#include "game/store/billing/BillingContext.h"
#include "game/store/offers/OfferModels.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;
class PurchaseService;
class ShopService;
class StoreDialogs;

/// The offers that the server has granted to the player. Ended ones stay in the list; each question looks at the clock.
class PlayerOfferService : public GameEventDispatcher {
public:
    static void Describe(Injections<PlayerOfferService>& d);

    /// Loads the player's offers and the catalogue, without an event.
    Task<> Init();
    Task<> ReloadOffers();
    void UpdateOffers(const PlayerOffers& offers);
    void Clear() { _offers.clear(); }

    template <class Owner, class Handler>
    void AddOnOffersChange(Owner* owner, Handler handler) {
        AddListener<OffersChangedEvent>(OffersChangedEvent::NAME, owner, handler);
    }
    void RemoveOnOffersChange(const Object* owner) { RemoveListeners(OffersChangedEvent::NAME, owner); }

    const PlayerOffers& GetPlayerOffers() const { return _offers; }
    const std::vector<Ref<OfferDescriptor>>& OfferDescriptors() const { return _descriptors; }
    bool HasOffers() const { return !_offers.empty(); }
    /// These give null when there is none.
    Ref<PlayerOffer> GetPlayerOffer(const QString& offerId) const;
    Ref<OfferDescriptor> GetOfferDescriptor(const QString& offerId) const;
    Ref<PlayerOffer> GetRandomOffer() const;

    /// The offer is in the catalogue, was granted and has not ended.
    bool IsActiveOffer(const QString& offerId) const;
    std::vector<Ref<OfferDescriptor>> GetActiveDescriptors() const;

    /// What was bought, or null: never a failure. An offer that is not active is not sold.
    Task<Ref<InappDescriptor>> BuyOffer(QString offerId, PaymentReasonType reasonType, PaymentSourceType sourceType);

private:
    Ref<GameApiClient> _api;
    IoCProvider<ShopService> _shop;
    IoCProvider<PurchaseService> _purchases;
    Ref<StoreDialogs> _dialogs;
    std::vector<Ref<OfferDescriptor>> _descriptors;
    PlayerOffers _offers;
};

} // namespace Taleon
