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
    /// `key` is the same for every try until one is answered: an exchange made with its answer lost is made once.
    Task<CoinConverterResponse> Exchange(QString key);

private:
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon
