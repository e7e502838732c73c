#pragma once

#include "platform/vendors/store/IStore.h"

namespace Taleon {

/// A product that the game sells. One that was bought is a copy of its own, with its transaction and receipt.
struct StoreProduct {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool AvailableToPurchase = false;
    StoreTransaction Transaction;
    /// A JSON object with the members "Store", "TransactionID" and "Payload".
    QString Receipt;
};

/// The purchasing service: the game's products as one store sells them.
class StoreController : public Object {
public:
    explicit StoreController(Ref<IStore> store) : _store(std::move(store)) {}

    /// Asks the store about the products, and gives those that were paid for but never confirmed. Fails with
    /// StoreSetupException.
    Task<std::vector<Ref<StoreProduct>>> Initialize(std::vector<ProductDefinition> definitions);

    const std::vector<Ref<StoreProduct>>& Products() const { return _products; }
    /// Null for an id that was not registered.
    Ref<StoreProduct> FindProduct(const QString& id) const;

    /// What was paid for. Fails with StorePurchaseException.
    Task<Ref<StoreProduct>> Purchase(Ref<StoreProduct> product);
    void ConfirmPendingPurchase(const StoreProduct& bought) const { _store->FinishTransaction(bought.Transaction); }
    Task<std::optional<std::vector<Ref<StoreProduct>>>> RestoreTransactions();

private:
    Ref<StoreProduct> Bought(const StoreTransaction& transaction) const;

    Ref<IStore> _store;
    std::vector<Ref<StoreProduct>> _products;
};

} // namespace Taleon
