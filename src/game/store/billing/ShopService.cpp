/*
 * Gives each kind of sale its own entry point and tags it with the matching BuyType before passing
 * it to PurchaseService, which does the buying and the reporting.
 */
#include "game/store/billing/ShopService.h"

#include "game/base/config/DescriptorAccess.h"
#include "game/store/billing/PurchaseService.h"

namespace Taleon {

void ShopService::Describe(Injections<ShopService>& d) {
    d.Inject(&ShopService::_purchases, &ShopService::_descriptors);
}

Task<> ShopService::BuyInapp(const Ref<InappDescriptor>& inapp, PaymentReasonType reasonType,
                             PaymentSourceType sourceType) {
    return _purchases->BuyPack(inapp, {reasonType, sourceType, BuyType::INAPP});
}

// The one entry that fills in DescriptorId, which tells the server which offer was bought.
Task<> ShopService::BuyOffer(const Ref<InappDescriptor>& inapp, PaymentReasonType reasonType,
                             PaymentSourceType sourceType, const QString& descriptorId) {
    return _purchases->BuyPack(inapp, {reasonType, sourceType, BuyType::OFFER, descriptorId});
}

Task<> ShopService::BuyVip(const Ref<InappDescriptor>& inapp, PaymentReasonType reasonType,
                           PaymentSourceType sourceType) {
    return _purchases->BuyPack(inapp, {reasonType, sourceType, BuyType::VIP});
}

// Finds the pack itself by its fixed key, so callers need no descriptor.
Task<> ShopService::BuyDailyPass(PaymentReasonType reasonType, PaymentSourceType sourceType) {
    if (const auto inapp = _descriptors->InappDescriptors()->Get(DAILY_PASS_KEY)) {
        return _purchases->BuyPack(inapp, {reasonType, sourceType, BuyType::DAILYPASS});
    }
    // Returned as a failed task, since a throw here would escape at the call and not at the
    // co_await.
    return Task<>::FromException(
        std::make_exception_ptr(BillingPurchaseException::Cancellation("No daily pass is on sale")));
}

} // namespace Taleon
