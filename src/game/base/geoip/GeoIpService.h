#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// The player's country, for the features that differ by it.
class GeoIpService : public Object {
public:
    static void Describe(Injections<GeoIpService>& d);

    /// Never fails.
    Task<> UpdateGeoIpInfo();
    /// Empty before the update, and anywhere but on a phone.
    QString GetCountry() const;
    /// Case matters, and an empty entry matches the unknown country.
    bool IsIncludeCurrentCountry(const QStringList& countries) const { return countries.contains(GetCountry()); }

private:
    Ref<GameApiClient> _apiClient;
    QString _country;
};

/// Binds the geo-ip service.
class GeoIpModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
