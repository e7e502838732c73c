#pragma once

#include "game/store/promo/PromoAwardResponse.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

/// SPECIAL codes have a limit of exactly 1, MASS codes a larger one.
enum class PromoDistributionType { ALL, SPECIAL, MASS };
ENUM_TABLE(PromoDistributionType, ALL, SPECIAL, MASS)

enum class PromoCodeState { ALL, ACTIVE, NOT_ACTIVE };
ENUM_TABLE(PromoCodeState, ALL, ACTIVE, NOT_ACTIVE)

enum class PromoCodeDateType { BY_CREATE_DATE, BY_FINISH_DATE };
ENUM_TABLE(PromoCodeDateType, BY_CREATE_DATE, BY_FINISH_DATE)

namespace PromoDistributionTypeUtils {
QStringList GetNames();
} // namespace PromoDistributionTypeUtils

namespace PromoCodeStateUtils {
QStringList GetNames();
} // namespace PromoCodeStateUtils

namespace PromoCodeDateTypeUtils {
QStringList GetNames();
} // namespace PromoCodeDateTypeUtils

/// A promo code as the server keeps it. Times are Unix seconds; the start is the server's creation time.
struct PromoCode {
    /// Empty lets the server make the codes.
    QString Promo;
    int Limit = 0;
    /// A `PromoType` value.
    int PromoType = 0;
    int Diamonds = 0;
    int Keys = 0;
    int Coins = 0;
    int VipDays = 0;
    /// The pass's JSON for the pass types; empty for currency.
    QString AwardInfo;
    int StartDate = 0;
    int FinishDate = 0;

    PromoCode() = default;
    PromoCode(QString promo, int limit, int promoType, int diamonds, int keys, int coins, int vip, int finishDate)
        : Promo(std::move(promo)),
          Limit(limit),
          PromoType(promoType),
          Diamonds(diamonds),
          Keys(keys),
          Coins(coins),
          VipDays(vip),
          FinishDate(finishDate) {}
    PromoCode(QString promo, int limit, int promoType, QString awardInfo, int finishDate)
        : Promo(std::move(promo)),
          Limit(limit),
          PromoType(promoType),
          AwardInfo(std::move(awardInfo)),
          FinishDate(finishDate) {}

    static constexpr auto FIELDS =
        Fields(FIELD(Promo), FIELD(Limit), FIELD(PromoType), FIELD(Diamonds), FIELD(Keys), FIELD(Coins), FIELD(VipDays),
               FIELD(AwardInfo), FIELD(StartDate), FIELD(FinishDate));
};

/// The answer to a create request: the codes made, or why none were.
struct PromoResponse {
    bool Success = false;
    /// The code of one's own exists already.
    bool Duplicate = false;
    QList<PromoCode> PromoCodes;

    static constexpr auto FIELDS = Fields(FIELD(Success), FIELD(Duplicate), FIELD(PromoCodes));
};

} // namespace Taleon::Editor
