#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon {

enum class PromoType { CURRENCY, DAILYPASS, CHOICEPASS };
ENUM_TABLE(PromoType, CURRENCY, DAILYPASS, CHOICEPASS)

/// What a promo code gave, or why it gave nothing.
struct PromoAwardResponse {
    bool Success = false;
    int CodeError = 0;
    Taleon::PromoType PromoType = PromoType::CURRENCY;
    /// The JSON of a ChoicePass or a DailyPassInfo.
    QString AwardInfo;
    int Diamonds = 0;
    int Keys = 0;
    int Coins = 0;
    int VipDays = 0;

    bool OnlyCoins() const { return Coins != 0 && Diamonds == 0 && Keys == 0 && VipDays == 0; }

    static constexpr auto FIELDS = Fields(FIELD(Success), FIELD(CodeError), FIELD(PromoType), FIELD(AwardInfo),
                                          FIELD(Diamonds), FIELD(Keys), FIELD(Coins), FIELD(VipDays));
};

} // namespace Taleon
