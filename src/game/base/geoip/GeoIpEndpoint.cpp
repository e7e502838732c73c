/*
 * Requests the player's location and turns an exception into a logged warning and a default
 * answer, so callers need no error handling of their own.
 */
#include "game/base/geoip/GeoIpEndpoint.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {

Task<std::optional<GeoIpInfo>> GeoIpEndpoint::UpdateCountry() {
    try {
        co_return co_await Request<std::optional<GeoIpInfo>>(
            ApiRequest::Create("geoip/country").MaxRetryCount(2).FireOnError(false).Build());
    } catch (...) {
        LoggerFactory::GetLogger<GeoIpEndpoint>()->Warn("error update country, " +
                                                        DescribeException(std::current_exception()));
    }
    // Reached only after an exception. A request that succeeds may still return an empty optional,
    // which callers must check for.
    co_return GeoIpInfo::Default();
}

} // namespace Taleon
