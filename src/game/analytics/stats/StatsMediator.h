/*
 * Declares the listener side of analytics, which sits on top of `StatsManager` and feeds the
 * inherited `Log`. `Initialize` fills the subscription list through the `ListenTo` methods, the
 * handlers do the conversion, and `Dispose` empties the list.
 */
#pragma once

#include "core/ioc/Injection.h"
#include "game/analytics/stats/StatsManager.h"
#include "platform/async/Task.h"

namespace Taleon {

class BillingService;
class PurchaseService;
class ReadingService;
struct AdRevenueEvent;
struct AdShowEvent;
struct BillingProductModel;
struct BillingPurchaseEvent;
struct ChoiceEvent;

/// Turns what features publish on the bus, confirmed purchases and finished chapters into analytics events.
class StatsMediator final : public StatsManager, public IDisposable {
public:
    static void Describe(Injections<StatsMediator>& d);

    /// Starts listening; earlier messages are not seen.
    void Initialize();
    void Dispose() override { _subscriptions.clear(); }

private:
    // The body is in the source file, so it can be used just from there; each message type makes
    // its own instance.
    template <class Message, class Handler>
    void Listen(const char* topic, Handler handler);
    void ListenToReading();
    void ListenToAds();
    void ListenToStore();
    void ListenToApplication();

    void OnPurchaseConfirmed(const BillingPurchaseEvent& event);
    // Finds the price data for a confirmed purchase, even if the store has dropped the product
    // from its list.
    Ref<BillingProductModel> StoreModelOf(const BillingPurchaseEvent& event) const;
    void OnChoiceCompleted(const ChoiceEvent& event);
    void OnRewardAd(const AdShowEvent& event);
    void OnAdRevenueReceived(const AdRevenueEvent& event);
    Task<> LogAdvertisingId();

    Ref<BillingService> _billingService;
    Ref<ReadingService> _readingService;
    Ref<PurchaseService> _purchaseService;
    // Keeps the bus subscriptions made by `Listen` until `Dispose`.
    std::vector<Ref<IDisposable>> _subscriptions;
};

} // namespace Taleon
