#pragma once

#include "core/logging/IPellarLogger.h"
#include "core/stats/StatsEventModel.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// One receiver of analytics events.
class IStatsProvider {
public:
    virtual ~IStatsProvider() = default;

    /// Runs at its registration.
    virtual void Init() {}
    virtual void LogEvent(const StatsEventModel& model) = 0;

protected:
    static void WarnUnexpected(IPellarLogger& log, const StatsEventModel& model) {
        log.Warn("Attempt to sent unexisted event, eventType=" + EnumName(model.EventType));
    }
};

/// Hands each event to the providers that the routing table names for it, in the order of their registration.
class StatsManager : public Object {
public:
    /// A failure of the provider's `Init` leaves it unregistered, and passes on.
    void RegisterStatsProvider(StatsProviderType providerType, const Ref<IStatsProvider>& statsProvider);
    std::vector<Ref<IStatsProvider>> GetStatsProviders(StatsEventType eventType) const;
    /// A provider's failure is logged, and stops neither the others nor the caller.
    void Log(StatsEventType eventType, OrderedMap<QString, std::any> parameters = {}) const;

private:
    OrderedMap<StatsProviderType, Ref<IStatsProvider>> _statsProviders;
};

} // namespace Taleon
