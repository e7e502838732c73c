#pragma once

#include "core/events/MessageBus.h"
#include "core/ioc/Injection.h"
#include "core/stats/StatsEvents.h"
#include "game/store/billing/BillingContext.h"
#include "platform/async/Task.h"

namespace Taleon {

class OfferDescriptor;
class PlayerOfferService;
class StoreDialogs;

/// What every place that shows an offer does with it: report it to analytics, and sell it when it is tapped.
class OfferSeller : public Object {
public:
    static void Describe(Injections<OfferSeller>& d);

    void ReportShown(const OfferDescriptor& offer, const QString& target) const;
    /// Congratulates on a purchase. False, after an alert, when the offer is gone or has ended.
    Task<bool> Sell(OfferEvent click, PaymentReasonType reasonType, PaymentSourceType sourceType);

private:
    Ref<PlayerOfferService> _offers;
    Ref<StoreDialogs> _dialogs;
    Ref<Publisher<OfferEvent>> _events;
};

} // namespace Taleon
