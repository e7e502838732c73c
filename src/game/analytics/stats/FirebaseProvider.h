#pragma once

#include "core/ioc/Injection.h"
#include "game/analytics/stats/StatsManager.h"
#include "platform/async/Task.h"

namespace Taleon {

class CurrencyService;
class FirebaseService;

/// Reports purchases to Firebase in dollars. They wait until both Firebase and the price tiers are ready.
class FirebaseProvider final : public Object, public IStatsProvider {
public:
    static void Describe(Injections<FirebaseProvider>& d);

    void Init() override;
    void LogEvent(const StatsEventModel& model) override;

private:
    struct QueuePurchase {
        float Price = 0;
        QString Currency;
    };

    void OnInitService(const QString& service);
    void TryLogEvents();
    Task<> Send(QueuePurchase purchase);

    Ref<FirebaseService> _firebaseService;
    Ref<CurrencyService> _currencyService;
    QSet<QString> _initServices;
    std::vector<QueuePurchase> _eventsQueue;
};

} // namespace Taleon
