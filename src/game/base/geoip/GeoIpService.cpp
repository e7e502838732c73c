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
    const std::optional<GeoIpInfo> info = co_await _apiClient->GeoIpEndpoint()->UpdateCountry();
    _country = info ? info->Country : QString();
    if (info) {
        LOG->Info("geo ip country " + _country);
    } else {
        LOG->Warn("_geoIpInfo == null");
    }
}

QString GeoIpService::GetCountry() const {
    return Application::IsMobilePlatform() ? _country : QString();
}

void GeoIpModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<GeoIpService>();
}

} // namespace Taleon
