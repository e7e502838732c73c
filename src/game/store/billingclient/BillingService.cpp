/*
 * Runs in-app purchases on top of a store listener that InitAsync creates anew on each call.
 * InitAsync must come first, since it picks the store and hands over the products. Purchase then
 * parks a single promise in _purchase, and the listener reports back through PurchaseSuccess or
 * PurchaseFailed, which take that promise out by product id and settle it. Successful transactions
 * that nobody waits for take the same path and are announced by event alone.
 */
#include "game/store/billingclient/BillingService.h"

#include "core/logging/LoggerFactory.h"
#include "game/store/billingclient/BillingReceiptValidator.h"
#include "game/store/billingclient/BillingStoreListener.h"
#include "game/store/billingclient/pyx/PyxStore.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<BillingService>();

StoreProductKind ToStoreProductType(BillingProductType type) {
    if (type == BillingProductType::SUBSCRIPTION) {
        return StoreProductKind::SUBSCRIPTION;
    }
    // Any type other than the two tested becomes CONSUMABLE.
    return type == BillingProductType::NON_CONSUMABLE ? StoreProductKind::NON_CONSUMABLE : StoreProductKind::CONSUMABLE;
}

// Gives a promise that is already rejected, so callers handle a refusal just like a later failure.
// Canceled and Declined stay false.
Promise<QString> Refusal(const QString& text, const QString& productId) {
    return Promise<QString>::Rejected(BillingPurchaseException(text + " ProductId=" + productId));
}

} // namespace

void BillingService::Describe(Injections<BillingService>& d) {
    d.Inject(&BillingService::_validator, &BillingService::_pyxStore);
}

Promise<> BillingService::InitAsync(const BillingClientApi::BillingConfig& config) {
    // Stored first because ChosenAppStore reads it, beginning with the log line below.
    _config = config;
    LOG->Info("Store: " + EnumName(config.MainStoreType) + " AppStore: " + EnumXmlName(ChosenAppStore()));
    std::vector<ProductDefinition> products;
    for (const auto& [id, type] : config.Products) {
        products.push_back({id, ToStoreProductType(type)});
    }

    // Each run needs a fresh promise, as the previous one may be resolved already. It is in place
    // before the listener starts, because InitializeComplete resolves _init.
    const Promise<> init = _init = Promise<>();
    _listener = New<BillingStoreListener>(this, _validator);
    const bool webStoreFirst = config.AdditionalStoreType == BillingStoreType::PYX;
    _listener->Initialize(webStoreFirst ? Ref<IStore>(_pyxStore) : Purchasing::OpenStore(ChosenAppStore()), products)
        .Forget();
    return init;
}

bool BillingService::Initialized() const {
    return _listener && _listener->Initialized();
}

void BillingService::InitializeComplete(BillingInitializeReason reason) {
    Dispatch(BillingInitializedEvent(reason));
    // The promise carries no result, so whoever waits for it must ask Initialized() how the start
    // went.
    _init.Resolve();
}

std::vector<Ref<BillingProductModel>> BillingService::AvailableProducts() const {
    std::vector<Ref<BillingProductModel>> available;
    // Products() goes through the listener's controller, which is null until the store has
    // started.
    if (!Initialized()) {
        return available;
    }
    for (const auto& product : _listener->Products()) {
        if (product->AvailableToPurchase) {
            available.push_back(ModelOf(*product));
        }
    }
    return available;
}

Ref<BillingProductModel> BillingService::ModelOf(const StoreProduct& product) {
    const ProductMetadata& about = product.Metadata;
    return New<BillingProductModel>(BillingProductModel{product.Definition.Id, about.Title, about.Description,
                                                        about.IsoCurrencyCode, about.Price, about.PriceText});
}

Promise<QString> BillingService::Purchase(const QString& productId) {
    LOG->Info("Purchase productId=" + productId);
    // The check does not look at the product: while "gems" is being bought, a call for "coins"
    // gets the promise for "gems" and resolves with that id.
    if (_purchase) {
        LOG->Info("Purchase already in progress. ProductId=" + productId);
        return _purchase->Outcome;
    }
    if (!Initialized()) {
        return Refusal("Purchase product FAIL. Billing service disabled!.", productId);
    }
    const Ref<StoreProduct> product = _listener->GetStoreProduct(productId);
    if (!product) {
        LOG->Error("Purchase productId=" + productId + ". No product found.");
        return Refusal("Purchase product FAIL. No product found in store.", productId);
    }
    if (!product->AvailableToPurchase) {
        LOG->Error("Buy productId=" + productId + ". Not purchasing product, either is not available for purchase");
        return Refusal("Purchase product FAIL.Product not available for buy.", productId);
    }
    // _purchase is filled before the listener is called, so that even an immediate report finds
    // it. The local copy is returned because such a report would already have emptied _purchase.
    const Promise<QString> outcome;
    _purchase = WaitingPurchase{productId, outcome};
    _listener->InitiatePurchase(product).Forget();
    return outcome;
}

void BillingService::PurchaseSuccess(const Ref<StoreProduct>& product, bool alreadySuccess) {
    const QString productId = product->Definition.Id;
    // Taken out before the event goes out, so a handler that starts another purchase is not handed
    // the promise of this finished one.
    const auto waiting = TakeWaiting(productId);
    BillingPurchaseEvent confirmed;
    confirmed.ProductId = productId;
    confirmed.Product = product;
    confirmed.AlreadySuccess = alreadySuccess;
    confirmed.Restored = !waiting;
    Dispatch(confirmed);
    if (waiting) {
        waiting->Resolve(productId);
    }
}

void BillingService::PurchaseFailed(const QString& productId, const BillingPurchaseException& failure) {
    // A failed transaction that nobody waits for ends here without an event.
    if (const auto waiting = TakeWaiting(productId)) {
        waiting->Reject(failure);
    }
}

std::optional<Promise<QString>> BillingService::TakeWaiting(const QString& productId) {
    if (!_purchase || _purchase->ProductId != productId) {
        return std::nullopt;
    }
    // Emptying _purchase is what lets the next purchase begin.
    return std::exchange(_purchase, std::nullopt)->Outcome;
}

BillingStoreType BillingService::DetectStore(const QString& storeName) const {
    const AppStore appStore = ChosenAppStore();
    // Tested before the fake store, because the web store can stand in front of any main store, a
    // fake one included.
    if (storeName == PyxStore::PYX_STORE) {
        return BillingStoreType::PYX;
    }
    if (appStore == AppStore::FAKE) {
        return BillingStoreType::FAKE;
    }
    // Either sign is enough: the name in the receipt or the chosen app store.
    if (storeName == EnumXmlName(AppStore::GOOGLE_PLAY) || appStore == AppStore::GOOGLE_PLAY) {
        return BillingStoreType::GOOGLE_PLAY;
    }
    if (appStore == AppStore::APPLE_APP_STORE) {
        return BillingStoreType::APPLE_APP_STORE;
    }
    throw ArgumentException("Store type=" + EnumXmlName(appStore) + " not detected for platform " +
                            EnumXmlName(Application::Platform()));
}

Promise<bool> BillingService::Restore() {
    LOG->Info("Restore");
    // A call made while a restore is running joins it instead of starting a second one.
    if (_restore.IsCompleted()) {
        _restore = RunRestore();
    } else {
        LOG->Info("Restore already started");
    }
    return _restore;
}

Task<bool> BillingService::RunRestore() {
    if (!Initialized()) {
        LOG->Info("RestorePurchases FAIL. Not initialized.");
        co_return false;
    }
    if (Application::Platform() != RuntimePlatform::IOS) {
        LOG->Warn("RestorePurchases FAIL. Not supported on this platform. Current = " +
                  EnumXmlName(Application::Platform()));
        co_return false;
    }
    LOG->Info("Invoke RestoreTransactions");
    // True even when the store had nothing to restore. The transactions it did return are
    // validated separately and may still be in progress.
    const bool started = co_await _listener->RestoreTransaction();
    LOG->Info("Transactions restore started=" + Numbers::ToText(started));
    co_return started;
}

} // namespace Taleon
