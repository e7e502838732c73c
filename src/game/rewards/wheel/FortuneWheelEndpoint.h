#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/rewards/wheel/FortuneWheelModels.h"

namespace Taleon {

/// The prizes of the two wheels, and their spins.
class FortuneWheelEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<Ref<FortuneWheelInfo>> GetSlots() {
        return Request<Ref<FortuneWheelInfo>>(To("fortuneWheel/getSlots").Build());
    }
    /// Its resends carry the first one's key: a server that spun and lost its answer gives that spin's answer again,
    /// and neither charges nor pays out twice.
    Task<FortuneWheelResult> Spin(FortuneWheelType type, QString key = {}) {
        return Request<FortuneWheelResult>(
            To("fortuneWheel/spin").AddParam("fortuneWheelType", type).ActOnce(std::move(key)).Build());
    }

private:
    static ApiRequest::Builder To(const QString& path) {
        return ApiRequest::Create(path).MaxRetryCount(5).FireOnError(false);
    }
};

} // namespace Taleon
