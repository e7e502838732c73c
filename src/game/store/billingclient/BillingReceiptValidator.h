#pragma once

#include "core/ioc/Injection.h"
#include "game/store/billingclient/BillingReceipt.h"

namespace Taleon {

/// Has the game's server judge what a store delivered.
class BillingReceiptValidator : public Object {
public:
    static void Describe(Injections<BillingReceiptValidator>& d) { d.Inject(&BillingReceiptValidator::_endpoint); }

    /// Fails with ServerReceiptValidateException for a verdict other than success, or with the request's failure.
    Task<BillingValidationResult> Validate(Ref<StoreProduct> product, BillingStoreType storeType);

private:
    Ref<IBillingEndpoint> _endpoint;
};

} // namespace Taleon
