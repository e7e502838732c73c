/*
 * Fetches the VIP record and takes the daily award, and passes new records on to listeners.
 */
#include "game/store/vip/VipService.h"

#include "core/api/RequestFate.h"
#include "game/store/vip/VipEndpoint.h"

namespace Taleon {

void VipService::Describe(Injections<VipService>& d) {
    d.Inject(&VipService::_api);
}

Task<Ref<VipModel>> VipService::Get(bool showErrDialog) {
    const Ref<VipModel> vip = co_await _api->Vip()->GetVip(showErrDialog);
    DispatchVipChanged(vip);
    co_return vip;
}

Task<VipAwardResponse> VipService::TakeAward() {
    // A key left by a take of unknown fate is used again.
    if (_takeKey.isEmpty()) {
        _takeKey = ApiRequest::NewRequestKey();
    }
    VipAwardResponse answer;
    try {
        answer = co_await _api->Vip()->TakeAward(_takeKey);
    } catch (const Exception&) {
        // A refusal settles the take, so the next one gets a new key.
        if (FateOf(std::current_exception()) == RequestFate::REFUSED) {
            _takeKey.clear();
        }
        throw;
    }
    _takeKey.clear();
    if (answer.Success) {
        DispatchVipChanged(answer.Vip);
    }
    co_return answer;
}

} // namespace Taleon
