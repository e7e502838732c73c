#pragma once

#include "core/events/GameEventDispatcher.h"
#include "core/ioc/Injection.h"
#include "game/store/billingclient/BillingModels.h"
#include "platform/async/Promise.h"
#include "platform/vendors/store/AppStore.h"

namespace Taleon {

class BillingReceiptValidator;
class BillingStoreListener;
class PyxStore;

/// In-app purchases, one at a time, without any knowledge of the game.
/// Dispatches BillingInitializedEvent and BillingPurchaseEvent.
class BillingService : public GameEventDispatcher {
public:
    static void Describe(Injections<BillingService>& d);

    /// Resolves when the store's start has ended, well or badly: see Initialized. May run again, for another store.
    Promise<> InitAsync(const BillingClientApi::BillingConfig& config);
    bool Initialized() const;
    bool IsFakeUi() const { return _config.Fake(); }
    /// Empty unless initialised.
    std::vector<Ref<BillingProductModel>> AvailableProducts() const;
    /// What the store tells of one of its products.
    static Ref<BillingProductModel> ModelOf(const StoreProduct& product);

    /// Resolves with the id once the server has accepted the receipt; rejects with BillingPurchaseException.
    /// While one purchase runs, a second caller gets that one's outcome.
    Promise<QString> Purchase(const QString& productId);
    /// Asks the store to deliver earlier transactions again; false where it cannot.
    Promise<bool> Restore();

    // For the store listener.
    /// Throws ArgumentException when the store cannot be told.
    BillingStoreType DetectStore(const QString& storeName) const;
    void InitializeComplete(BillingInitializeReason reason);
    void PurchaseSuccess(const Ref<StoreProduct>& product, bool alreadySuccess);
    void PurchaseFailed(const QString& productId, const BillingPurchaseException& failure);

private:
    struct WaitingPurchase {
        QString ProductId;
        Promise<QString> Outcome;
    };

    AppStore ChosenAppStore() const { return _config.Fake() ? AppStore::FAKE : Purchasing::PlatformAppStore(); }
    /// Only a transaction of the same product ends a waiting purchase.
    std::optional<Promise<QString>> TakeWaiting(const QString& productId);
    Task<bool> RunRestore();

    Ref<BillingReceiptValidator> _validator;
    Ref<PyxStore> _pyxStore;
    BillingClientApi::BillingConfig _config;
    Ref<BillingStoreListener> _listener;
    Promise<> _init;
    Task<bool> _restore;
    std::optional<WaitingPurchase> _purchase;
};

} // namespace Taleon
