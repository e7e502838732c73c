#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/rewards/gift/DailyRewardResponses.h"

namespace Taleon {

/// The gift calendar and today's gift.
class DailyRewardEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<DailyRewardResponse> GetDailyReward() {
        return Request<DailyRewardResponse>(
            ApiRequest::Create("dailyReward/getDailyReward").MaxRetryCount(1).FireOnError(false).Build());
    }
    Task<DailyRewardBannerResponse> GetTimeBeforeNextReward() {
        return Request<DailyRewardBannerResponse>(
            ApiRequest::Create("dailyReward/getTimeBeforeNextReward").MaxRetryCount(2).FireOnError(false).Build());
    }
    /// Sent again with the key of a take whose answer was lost, it gets that take's answer, and gives nothing twice.
    Task<DailyRewardTakenResponse> TakeDailyReward(QString key = {}) {
        return Request<DailyRewardTakenResponse>(
            ApiRequest::Create("dailyReward/takeDailyReward").ActOnce(std::move(key)).FireOnError(false).Build());
    }
};

} // namespace Taleon
