#pragma once

#include "core/ioc/Injection.h"
#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/store/billing/BillingContext.h"
#include "platform/async/Task.h"

namespace Taleon {

class DescriptorAccess;
class PurchaseService;

/// Where screens buy things for real money. Each operation ends with its purchase and fails with a
/// BillingPurchaseException; unless that is `Canceled`, the player has been alerted already.
class ShopService : public Object {
public:
    static constexpr auto DAILY_PASS_KEY = "com.corvana.taleon.dailypass";

    static void Describe(Injections<ShopService>& d);

    Task<> BuyInapp(const Ref<InappDescriptor>& inapp, PaymentReasonType reasonType, PaymentSourceType sourceType);
    Task<> BuyOffer(const Ref<InappDescriptor>& inapp, PaymentReasonType reasonType, PaymentSourceType sourceType,
                    const QString& descriptorId);
    Task<> BuyVip(const Ref<InappDescriptor>& inapp, PaymentReasonType reasonType, PaymentSourceType sourceType);
    Task<> BuyDailyPass(PaymentReasonType reasonType, PaymentSourceType sourceType);

private:
    Ref<PurchaseService> _purchases;
    Ref<DescriptorAccess> _descriptors;
};

} // namespace Taleon
