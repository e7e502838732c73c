#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/accrual/GameCurrencyAccrual.h"

namespace Taleon {

/// The player's open accruals.
class CurrencyAccrualEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<GameCurrencyAccrual>> GetCurrencyAccruals() {
        return Request<std::vector<GameCurrencyAccrual>>(ApiRequest::Create("currencyAccrual/accruals").Build());
    }
    /// True when the server has granted it. Sent again after its answer was lost, it is granted once.
    Task<bool> TakeCurrencyAccrual(int id, QString key = {}) {
        return Request<bool>(ApiRequest::Create("currencyAccrual/takeAccrual")
                                 .AddParam("id", id)
                                 .ActOnce(std::move(key))
                                 .FireOnError(false)
                                 .Build());
    }
};

} // namespace Taleon
