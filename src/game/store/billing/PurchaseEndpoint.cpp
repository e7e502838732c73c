/*
 * Packs a receipt and the context of its purchase into a single "purchase/buy" request.
 */
#include "game/store/billing/PurchaseEndpoint.h"

namespace Taleon {

// This is not a coroutine: both references are read while the request is built, before the task is
// returned. The store type travels as its lower-cased enumerator name, the context's enums as
// their table texts, so DIAMOND_SHOP goes out as "diamondShop". A default context sends "unknown"
// three times and an empty descriptorId.
Task<PlayerBuyPackResult> PurchaseEndpoint::BuyPack(const BillingReceipt& order, const BillingContext& context) {
    return Request<PlayerBuyPackResult>(ApiRequest::Create("purchase/buy")
                                            .AddParam("storeProductId", order.StoreProductId)
                                            .AddParam("receipt", order.Receipt)
                                            .AddParam("transactionId", order.TransactionId)
                                            .AddParam("storeType", EnumName(order.StoreType).toLower())
                                            .AddParam("reasonType", EnumXmlName(context.ReasonType))
                                            .AddParam("sourceType", EnumXmlName(context.SourceType))
                                            .AddParam("buyType", EnumXmlName(context.BuyType))
                                            .AddParam("descriptorId", context.DescriptorId)
                                            .MaxRetryCount(RETRY_COUNT)
                                            .ActOnce()
                                            .FireOnError(false)
                                            .Build());
}

} // namespace Taleon
