#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/converter/CoinRate.h"

namespace Taleon {

/// The exchange of coins for diamonds. Failures raise no error event.
class CoinConverterEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<CoinRate> GetCoinRate() { return Request<CoinRate>(Create("coinConverter/coinRate")); }
    Task<CoinConverterResponse> Exchange() { return Request<CoinConverterResponse>(Create("coinConverter/exchange")); }

private:
    static Ref<ApiRequest> Create(const QString& path) {
        return ApiRequest::Create(path).MaxRetryCount(5).FireOnError(false).Build();
    }
};

} // namespace Taleon
