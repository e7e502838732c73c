#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/converter/CoinRate.h"

namespace Taleon {

/// The exchange of coins for diamonds. Failures raise no error event.
class CoinConverterEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<CoinRate> GetCoinRate() { return Request<CoinRate>(To("coinConverter/coinRate").Build()); }
    /// An exchange sent again with the key of one whose answer was lost gets that one's answer, and is made once.
    Task<CoinConverterResponse> Exchange(QString key = {}) {
        return Request<CoinConverterResponse>(To("coinConverter/exchange").ActOnce(std::move(key)).Build());
    }

private:
    static ApiRequest::Builder To(const QString& path) {
        return ApiRequest::Create(path).MaxRetryCount(5).FireOnError(false);
    }
};

} // namespace Taleon
