#pragma once

#include "platform/base/Members.h"

namespace Taleon {

enum class AccrualType { KEYS_AND_DIAMONDS, COINS, DAILYPASS, CHOICEPASS };

/// Why keys and diamonds were granted, which chooses the texts of their announcement.
enum class CurrencyAccrualType { CONTEST, RECOVERY, SILENT };

/// Something that the server grants outside any purchase. It waits there until it is taken.
struct GameCurrencyAccrual {
    int Id = 0;
    int KeysCount = 0;
    int DiamondsCount = 0;
    Taleon::AccrualType AccrualType = Taleon::AccrualType::KEYS_AND_DIAMONDS;
    /// The number of coins, or a DailyPassInfo or ChoicePass as JSON.
    QString AccrualValue;
    /// A CurrencyAccrualType; any other number counts as a contest.
    int AwardType = 0;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(KeysCount), FIELD(DiamondsCount), FIELD(AccrualType),
                                          FIELD(AccrualValue), FIELD(AwardType));
};

} // namespace Taleon
