/*
 * Sends a delivered purchase to the endpoint and returns normally only for an accepted receipt.
 */
#include "game/store/billingclient/BillingReceiptValidator.h"

#include "core/logging/LoggerFactory.h"
#include "platform/vendors/store/StoreController.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<BillingReceiptValidator>();

}

Task<BillingValidationResult> BillingReceiptValidator::Validate(Ref<StoreProduct> product, BillingStoreType storeType) {
    const QString productId = product->Definition.Id;
    auto status = ReceiptValidationStatus::ERROR;
    try {
        // Filled by position: the first three values are all strings, so a swapped pair would
        // still compile.
        status = co_await _endpoint->Validate({productId, product->Receipt, product->Transaction.Id, storeType});
    } catch (const std::exception& failure) {
        LOG->Error("billing validate error " + productId, failure);
        throw;
    }
    // Outside the try block, so a refusal is not logged as a request error. PENDING is refused
    // here too.
    if (status != ReceiptValidationStatus::SUCCESS && status != ReceiptValidationStatus::ALREADY_SUCCESS) {
        throw ServerReceiptValidateException(status, productId);
    }
    co_return BillingValidationResult{productId, status};
}

} // namespace Taleon
