/*
 * Forwards rate and exchange requests to the converter endpoint and stores neither, so the caller
 * must hold the key between tries.
 */
#include "game/store/converter/CoinConverterService.h"

#include "game/store/converter/CoinConverterEndpoint.h"

namespace Taleon {

void CoinConverterService::Describe(Injections<CoinConverterService>& d) {
    d.Inject(&CoinConverterService::_apiClient);
}

Task<CoinRate> CoinConverterService::GetCoinRate() {
    return _apiClient->CoinConverter()->GetCoinRate();
}

Task<CoinConverterResponse> CoinConverterService::Exchange(QString key) {
    return _apiClient->CoinConverter()->Exchange(std::move(key));
}

} // namespace Taleon
