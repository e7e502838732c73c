#pragma once

#include "core/ioc/IoCContainer.h"
#include "game/base/geoip/GeoIpEndpoint.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// The player's country, for the features that differ by it.
class GeoIpService : public Object {
public:
    static void Describe(Injections<GeoIpService>& d);

    /// Never fails.
    Task<> UpdateGeoIpInfo();
    /// Empty before the update and anywhere but on a phone; absent on a phone when the server named no country.
    std::optional<QString> GetCountry() const;
    /// Case matters; an empty entry matches the empty country, and nothing matches an absent one.
    bool IsIncludeCurrentCountry(const QStringList& countries) const {
        const std::optional<QString> country = GetCountry();
        return country && countries.contains(*country);
    }

private:
    Ref<GameApiClient> _apiClient;
    /// The last answer, none before the first.
    std::optional<GeoIpInfo> _geoIpInfo;
};

/// Binds the geo-ip service.
class GeoIpModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
