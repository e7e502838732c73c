/*
 * Reports each purchase to Firebase with its price in US dollars. Purchases wait in a queue until
 * both Firebase and the currency service have reported in, in whichever order. From then on each
 * new purchase leaves the queue at once.
 */
#include "game/analytics/stats/FirebaseProvider.h"

#include "core/logging/LoggerFactory.h"
#include "game/analytics/push/FirebaseService.h"
#include "game/store/currency/CurrencyService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("FirebaseProvider");
constexpr auto EVENT_NAME = "custom_purchase";
constexpr auto EVENT_PARAM = "price_usd";

} // namespace

void FirebaseProvider::Describe(Injections<FirebaseProvider>& d) {
    d.Inject(&FirebaseProvider::_firebaseService, &FirebaseProvider::_currencyService);
}

void FirebaseProvider::Init() {
    _firebaseService->AddInitListener(this, Bind(this, &FirebaseProvider::OnInitService));
    _currencyService->AddInitListener(this, Bind(this, &FirebaseProvider::OnInitService));
}

void FirebaseProvider::OnInitService(const QString& service) {
    _initServices.insert(service);
    TryLogEvents();
}

void FirebaseProvider::LogEvent(const StatsEventModel& model) {
    if (model.EventType == StatsEventType::PURCHASE) {
        const QueuePurchase purchase{model.Require<float>(StatsFields::PRICE),
                                     model.Require<QString>(StatsFields::CURRENCY)};
        _eventsQueue.push_back(purchase);
        LOG->Info("Purchase added. Currency: " + purchase.Currency + ", Price: " + Numbers::ToText(purchase.Price));
    }
    TryLogEvents();
}

void FirebaseProvider::TryLogEvents() {
    // Both names must match what the services report. If one never does, the purchases stay
    // queued.
    if (_initServices.contains(FirebaseService::NAME) && _initServices.contains("CurrencyService")) {
        // The queue is emptied before the first send, so no purchase can be taken from it twice.
        for (const QueuePurchase& purchase : std::exchange(_eventsQueue, {})) {
            Send(purchase).Forget();
        }
    }
}

// Takes the purchase by value, because the loop's copy may be gone while the price is being
// converted.
Task<> FirebaseProvider::Send(QueuePurchase purchase) {
    const float dollars = co_await _currencyService->GetUsdPrice(purchase.Currency, purchase.Price);
    _firebaseService->TryLogEvent(EVENT_NAME, EVENT_PARAM, dollars);
}

} // namespace Taleon
