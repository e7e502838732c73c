#pragma once

#include "game/player/model/DailyRewardModel.h"

namespace Taleon {

/// The state of the gift calendar.
struct DailyRewardResponse {
    bool CanTake = false;
    bool TwiceMonthRewardForVip = false;
    /// 1 to 7.
    int CurrentWeekDay = 0;
    /// 1 to 28.
    int CurrentMonthDay = 0;
    /// Of the year, 1 to 12.
    int CurrentMonth = 0;
    /// The week's seven gifts.
    std::vector<DailyRewardModel> DailyRewards;
    /// The month's milestones.
    std::vector<DailyRewardModel> WeeklyRewards;

    static constexpr auto FIELDS =
        Fields(FIELD(CanTake), FIELD(TwiceMonthRewardForVip), FIELD(CurrentWeekDay), FIELD(CurrentMonthDay),
               FIELD(CurrentMonth), FIELD(DailyRewards), FIELD(WeeklyRewards));
};

struct DailyRewardTakenResponse {
    /// As granted, doubled for VIP.
    std::vector<DailyRewardModel> Rewards;
    bool Success = false;

    static constexpr auto FIELDS = Fields(FIELD(Rewards), FIELD(Success));
};

struct DailyRewardBannerResponse {
    /// Whether this player is offered daily gifts at all.
    bool Available = false;
    /// In seconds; 0 or less when the gift can be taken.
    int TimeBeforeNextReward = 0;

    static constexpr auto FIELDS = Fields(FIELD(Available), FIELD(TimeBeforeNextReward));
};

} // namespace Taleon
