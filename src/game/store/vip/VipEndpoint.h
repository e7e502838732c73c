#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/vip/VipModel.h"

namespace Taleon {

/// The player's VIP record and its daily award.
class VipEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<Ref<VipModel>> GetVip(bool fireOnErr) {
        return Request<Ref<VipModel>>(ApiRequest::Create("vip/get").MaxRetryCount(1).FireOnError(fireOnErr).Build());
    }
    Task<VipAwardResponse> TakeAward() {
        return Request<VipAwardResponse>(ApiRequest::Create("vip/takeAward").MaxRetryCount(1).Build());
    }
};

} // namespace Taleon
