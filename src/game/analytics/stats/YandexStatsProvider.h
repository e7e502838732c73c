#pragma once

#include "core/ioc/Injection.h"
#include "game/analytics/stats/StatsManager.h"
#include "platform/vendors/analytics/AnalyticsSdks.h"

namespace Taleon {

class GameConfig;
class IDeeplinksTracking;

/// Reports nearly every event to AppMetrica, and on the first launch fetches the link that led to the installation.
/// It runs only in a production build on a phone, from the remote configuration on; earlier events are lost.
class YandexStatsProvider final : public Object, public IStatsProvider {
public:
    static void Describe(Injections<YandexStatsProvider>& d);

    void Init() override { Start().Forget(); }
    void LogEvent(const StatsEventModel& model) override;

private:
    Task<> Start();
    Task<> InitDeeplink();
    void OnDeepLinkActivated(const QString& deeplink);
    void OnDeeplinkParameters(const TextMap& parameters);
    void ReportEvent(const StatsEventModel& model);

    Ref<GameConfig> _gameConfig;
    Ref<IDeeplinksTracking> _deeplinksListener;
    bool _active = false;
    /// Held back until the next event, by when the configured log targets exist.
    QStringList _deferredLogs;
};

} // namespace Taleon
