#include "game/store/vip/VipService.h"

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
    const VipAwardResponse answer = co_await _api->Vip()->TakeAward();
    if (answer.Success) {
        DispatchVipChanged(answer.Vip);
    }
    co_return answer;
}

} // namespace Taleon
