#pragma once

#include "platform/base/Members.h"

namespace Taleon {

enum class DailyRewardType { DIAMONDS, KEYS, COINS };

/// One gift of the daily calendar.
struct DailyRewardModel {
    Taleon::DailyRewardType DailyRewardType = Taleon::DailyRewardType::DIAMONDS;
    /// Before any doubling for VIP.
    int Count = 0;
    int Day = 0;

    static constexpr auto FIELDS = Fields(FIELD(DailyRewardType), FIELD(Count), FIELD(Day));
};

} // namespace Taleon
