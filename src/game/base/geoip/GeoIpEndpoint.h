#pragma once

#include "game/base/api/GameEndpoint.h"

namespace Taleon {

struct GeoIpInfo {
    /// Absent when the server names none.
    std::optional<QString> Country;
    std::optional<QString> City;

    static GeoIpInfo Default() { return {"Unknown", "Unknown"}; }

    static constexpr auto FIELDS = Fields(FIELD(Country), FIELD(City));
};

/// Asks where the player's connection comes from.
class GeoIpEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    /// Never fails: a failed request gives the default.
    Task<std::optional<GeoIpInfo>> UpdateCountry();
};

} // namespace Taleon
