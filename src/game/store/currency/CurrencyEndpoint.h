#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/currency/PriceText.h"

namespace Taleon {

struct TierResponse {
    /// The price of each tier.
    OrderedMap<int, float> Tiers;

    static constexpr auto FIELDS = Fields(FIELD(Tiers));
};

/// The server's price tables.
class CurrencyEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<TierResponse> GetTiers(CurrencyType currencyType) {
        return Request<TierResponse>(
            ApiRequest::Create("currency/getTiers").AddParam("currency", int(currencyType)).Build());
    }
};

} // namespace Taleon
