/*
 * Keeps the last location answer and serves the country from it. UpdateGeoIpInfo has to finish
 * before GetCountry can give a real country.
 */
#include "game/base/geoip/GeoIpService.h"

#include "core/logging/LoggerFactory.h"
#include "game/base/geoip/GeoIpEndpoint.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<GeoIpService>();

}

void GeoIpService::Describe(Injections<GeoIpService>& d) {
    d.Inject(&GeoIpService::_apiClient);
}

Task<> GeoIpService::UpdateGeoIpInfo() {
    // The old answer stays readable while the request runs. A failed request then replaces it with
    // the country "Unknown", even if a real one was known.
    _geoIpInfo = co_await _apiClient->GeoIpEndpoint()->UpdateCountry();
    if (_geoIpInfo) {
        LOG->Info("geo ip country " + _geoIpInfo->Country.value_or(""));
    } else {
        LOG->Warn("_geoIpInfo == null");
    }
}

std::optional<QString> GeoIpService::GetCountry() const {
    if (Application::IsMobilePlatform() && _geoIpInfo) {
        return _geoIpInfo->Country;
    }
    return QString("");
}

// One shared instance, so that those who read the country see the answer that another caller
// fetched.
void GeoIpModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<GeoIpService>();
}

} // namespace Taleon
