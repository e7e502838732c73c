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
    /// Sent once: the server cannot tell a resend from another spin, which it would charge and pay out again.
    Task<FortuneWheelResult> Spin(FortuneWheelType type) {
        return Request<FortuneWheelResult>(
            To("fortuneWheel/spin").AddParam("fortuneWheelType", type).MaxRetryCount(0).Build());
    }

private:
    static ApiRequest::Builder To(const QString& path) {
        return ApiRequest::Create(path).MaxRetryCount(5).FireOnError(false);
    }
};

} // namespace Taleon
