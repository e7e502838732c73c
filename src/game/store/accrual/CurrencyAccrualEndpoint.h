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
    /// True when the server has granted it.
    Task<bool> TakeCurrencyAccrual(int id) {
        return Request<bool>(ApiRequest::Create("currencyAccrual/takeAccrual").AddParam("id", id).Build());
    }
};

} // namespace Taleon
