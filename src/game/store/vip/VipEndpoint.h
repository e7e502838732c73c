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
    /// Its caller tells a failure. A take sent again with the key of one whose answer was lost gets that one's answer.
    Task<VipAwardResponse> TakeAward(QString key = {}) {
        return Request<VipAwardResponse>(
            ApiRequest::Create("vip/takeAward").MaxRetryCount(1).ActOnce(std::move(key)).FireOnError(false).Build());
    }
};

} // namespace Taleon
