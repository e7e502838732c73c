#pragma once

#include "core/ioc/Injection.h"
#include "game/analytics/stats/StatsManager.h"
#include "platform/json/Json.h"

namespace Taleon {

class FacebookAccountAdapter;
class GameConfig;
class GeoIpService;

/// Reports purchases and progress as Facebook's app events, in the countries where the configuration allows it.
class FacebookProvider final : public Object, public IStatsProvider {
public:
    static void Describe(Injections<FacebookProvider>& d);

    void LogEvent(const StatsEventModel& model) override;

private:
    /// Asked at each event: at registration neither the configuration nor the country is known.
    bool CanSendFacebookEvents() const;
    void LogPurchase(float amount, const QString& currency, const OrderedMap<QString, JsonValue>& parameters);
    void SendEvent(const QString& eventId, std::optional<float> valueToSum = std::nullopt,
                   const OrderedMap<QString, JsonValue>& parameters = {});

    Ref<FacebookAccountAdapter> _facebookAccountAdapter;
    Ref<GeoIpService> _geoIpService;
    Ref<GameConfig> _gameConfig;
};

} // namespace Taleon
