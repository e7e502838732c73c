#pragma once

#include "game/store/billingclient/BillingReceipt.h"
#include "platform/vendors/store/StoreController.h"

namespace Taleon {

class BillingReceiptValidator;
class BillingService;

/// Takes what one store reports to the billing service. A transaction is finished only after the server has judged it,
/// so a purchase that is cut short anywhere comes back at the next start.
class BillingStoreListener : public Object {
public:
    BillingStoreListener(BillingService* billing, Ref<BillingReceiptValidator> validator);

    Task<> Initialize(Ref<IStore> store, std::vector<ProductDefinition> products);
    bool Initialized() const { return bool(_controller); }
    const std::vector<Ref<StoreProduct>>& Products() const { return _controller->Products(); }
    Ref<StoreProduct> GetStoreProduct(const QString& productId) const { return _controller->FindProduct(productId); }

    Task<> InitiatePurchase(Ref<StoreProduct> product);
    Task<bool> RestoreTransaction();

private:
    void OnInitializeFailed(const StoreSetupException& failure);
    void OnPurchaseFailed(const StoreProduct& product, const StorePurchaseException& failure);
    Task<> ProcessPurchase(Ref<StoreProduct> product);
    void OnValidateReceiptSuccess(const Ref<StoreProduct>& product, const BillingValidationResult& result);
    void OnValidateReceiptError(const StoreProduct& product, const std::exception_ptr& failure);

    WeakRef<BillingService> _billing;
    Ref<BillingReceiptValidator> _validator;
    Ref<StoreController> _controller;
};

} // namespace Taleon
