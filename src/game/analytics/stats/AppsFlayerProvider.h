#pragma once

#include "core/ioc/Injection.h"
#include "game/analytics/stats/StatsManager.h"
#include "platform/vendors/analytics/AnalyticsSdks.h"

namespace Taleon {

class GameConfig;
class PlayerService;

/// Reports purchases, ads and finished chapters to AppsFlyer, the first purchase and chapter specially.
class AppsFlayerProvider final : public Object, public IStatsProvider {
public:
    static void Describe(Injections<AppsFlayerProvider>& d);

    void Init() override { Start().Forget(); }
    void LogEvent(const StatsEventModel& model) override;

private:
    Task<> Start();
    void Send(const QString& eventName, const TextMap& parameters = {}) const;

    Ref<PlayerService> _playerService;
    Ref<GameConfig> _gameConfig;
    bool _isSendMonetization = false;
    bool _hasFirstReadedEpisode = false;
    bool _hasFirstPurchase = false;
};

} // namespace Taleon
