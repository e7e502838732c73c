#pragma once

#include "core/events/MessageBus.h"
#include "core/ioc/Injection.h"
#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/store/billing/BillingContext.h"
#include "game/store/billingclient/BillingModels.h"
#include "platform/async/Task.h"

namespace Taleon {

class BillingService;
class DescriptorAccess;
class GameConfig;
class GeoIpService;
class PlayerOfferService;
class PlayerService;
class ProgressService;
class StoreDialogs;
class PyxEndpoint;
struct FBPurchaseEvent;
struct PaymentEvent;

/// Starts the store that serves the player's country, tells what is on sale, and runs one purchase at a time.
/// Screens buy through ShopService.
class PurchaseService : public Object {
public:
    using Inapps = std::vector<Ref<InappDescriptor>>;

    static void Describe(Injections<PurchaseService>& d);

    /// Waits for the web store, but not for an app store.
    Task<> Init();
    bool Inited() const;

    /// Fails with a BillingPurchaseException, which is `Canceled` also when another purchase is running.
    Task<> BuyPack(Ref<InappDescriptor> inapp, BillingContext billingContext);

    /// Null until the store is ready, and for what it does not sell.
    Ref<BillingProductModel> GetBillingProduct(const QString& productId) const;
    /// Null for what the store does not list.
    Ref<BillingProductModel> FindStoreProduct(const QString& productId) const;
    /// Throws NullReferenceException for what the store does not list.
    Ref<BillingProductModel> RequireStoreModelByStoreId(const QString& id) const;
    /// The packs whose conditions the player meets now.
    Inapps GetAvailableKeyInapps() const;
    Inapps GetAvailableDiamondInapps() const;

private:
    void CollectProducts();
    BillingStoreType StoreTypeByCountry() const;
    Task<> StartWebStore(BillingStoreType mainStore);
    Task<> StartMainStore(BillingStoreType mainStore);

    Task<> Pay(PaymentEvent payment, BillingContext billingContext);
    void ReportFailure(const PaymentEvent& payment, const std::exception_ptr& failure);
    void LogSocialPurchase(const QString& productId) const;

    Inapps WithConditionsMet(Inapps packs) const;

    Ref<PlayerService> _players;
    Ref<BillingService> _billing;
    Ref<GameConfig> _config;
    Ref<DescriptorAccess> _descriptors;
    Ref<StoreDialogs> _dialogs;
    Ref<ProgressService> _progress;
    IoCProvider<PlayerOfferService> _offers;
    Ref<BillingContextRepository> _contexts;
    Ref<GeoIpService> _geoIp;
    Ref<PyxEndpoint> _pyx;
    Ref<Publisher<PaymentEvent>> _payments;
    Ref<Publisher<FBPurchaseEvent>> _socialPurchases;
    OrderedMap<QString, BillingProductType> _products;
    bool _inited = false;
    bool _purchaseInProgress = false;
};

} // namespace Taleon
