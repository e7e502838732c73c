#pragma once

#include "core/ioc/Injection.h"
#include "game/store/converter/CoinRate.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// Exchanges the player's coins for diamonds. The server decides how many it takes, and at which rate.
class CoinConverterService : public Object {
public:
    static void Describe(Injections<CoinConverterService>& d);

    Task<CoinRate> GetCoinRate();
    Task<CoinConverterResponse> Exchange();

private:
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon
