/*
 * Turns a store's transactions into bought products. Initialize fills the product list that the
 * lookups search, so purchases and restores depend on it having run. A new purchase, a restored
 * transaction and one left open earlier all pass through Bought, which joins the transaction to
 * its product and writes the receipt. The transaction is finished in the store only by
 * ConfirmPendingPurchase.
 */
#include "platform/vendors/store/StoreController.h"

#include "platform/json/Json.h"

namespace Taleon {

Task<std::vector<Ref<StoreProduct>>> StoreController::Initialize(std::vector<ProductDefinition> definitions) {
    const std::vector<ProductDescription> sold = co_await _store->RetrieveProducts(definitions);
    std::vector<Ref<StoreProduct>> unconfirmed;
    for (const ProductDefinition& definition : definitions) {
        // Registered even if the store does not sell it: FindProduct then still finds it, with
        // AvailableToPurchase false and empty metadata.
        const auto product = _products.emplace_back(New<StoreProduct>());
        product->Definition = definition;
        const auto description =
            std::ranges::find(sold, definition.Id, [](const ProductDescription& each) { return each.Definition.Id; });
        if (description == sold.end()) {
            continue;
        }
        product->Metadata = description->Metadata;
        product->AvailableToPurchase = true;
        if (description->OpenTransaction) {
            unconfirmed.push_back(Bought(*description->OpenTransaction));
        }
    }
    // One sold product among ten is enough to go on. None sold fails, and so does an empty list of
    // definitions.
    if (std::ranges::none_of(_products, [](const auto& product) { return product->AvailableToPurchase; })) {
        throw StoreSetupException(InitializationFailureReason::NO_PRODUCTS_AVAILABLE);
    }
    co_return unconfirmed;
}

Ref<StoreProduct> StoreController::FindProduct(const QString& id) const {
    const auto found = std::ranges::find(_products, id, [](const auto& product) { return product->Definition.Id; });
    return found == _products.end() ? nullptr : *found;
}

Task<Ref<StoreProduct>> StoreController::Purchase(Ref<StoreProduct> product) {
    co_return Bought(co_await _store->Purchase(product->Definition));
}

Task<std::optional<std::vector<Ref<StoreProduct>>>> StoreController::RestoreTransactions() {
    const auto transactions = co_await _store->RestoreTransactions();
    if (!transactions) {
        co_return std::nullopt;
    }
    std::vector<Ref<StoreProduct>> restored;
    for (const StoreTransaction& transaction : *transactions) {
        // Bought throws for an unregistered product, which would lose the rest of the restore, so
        // such a transaction is passed over.
        if (FindProduct(transaction.ProductId)) {
            restored.push_back(Bought(transaction));
        }
    }
    co_return restored;
}

Ref<StoreProduct> StoreController::Bought(const StoreTransaction& transaction) const {
    const Ref<StoreProduct> product = FindProduct(transaction.ProductId);
    if (!product) {
        throw StorePurchaseException(PurchaseFailureReason::PRODUCT_UNAVAILABLE,
                                     "Unknown product " + transaction.ProductId);
    }
    // The registered product stays without transaction or receipt, and two purchases of it do not
    // overwrite each other.
    const auto bought = New<StoreProduct>(*product);
    bought->Transaction = transaction;
    bought->Receipt = JsonRules::Dump({{"Store", _store->Name().toStdString()},
                                       {"TransactionID", transaction.Id.toStdString()},
                                       {"Payload", transaction.Payload.toStdString()}});
    return bought;
}

} // namespace Taleon
