/*
 * Redeems promo codes. A request passes the checks for existence, expiry, earlier use by this
 * player and the overall limit, in that order, and the first that fails decides the error. Only
 * then is the use counted in the table and noted on the player, and the reward granted. Currency
 * codes are paid out directly, while the other types describe a pass in JSON that is parsed before
 * granting.
 */
#include "api/Routes.h"
#include "base/Text.h"
#include "game/Economy.h"
#include "game/LiveOps.h"

namespace Taleon::Standin {
namespace {

enum class PromoError { UNKNOWN_CODE = 1, ALREADY_USED = 2, EXPIRED = 3 };

Json Refusal(PromoError error) {
    return {{"success", false}, {"codeError", error}};
}

/// Returns the pass as the client reads it from "awardInfo".
Json GrantPass(Call& call, const PromoCode& promo) {
    const Json pass = ParseWithin(promo.AwardInfo, PASS_LIMITS);
    if (!pass.is_object()) {
        throw ApiError(ErrorCode::INTERNAL, "the code's pass is unreadable");
    }
    if (promo.PromoType == static_cast<int>(PromoType::CHOICEPASS)) {
        // A type of 0, or none at all, gives a pass for book 0, whatever bookId the JSON holds.
        // Any other type keeps the pass to its bookId.
        const bool individual = pass.value("type", 0) != 0;
        return GrantChoicePass(call, individual ? pass.value("bookId", 0) : 0);
    }
    const int bookId = pass.value("bookId", 0);
    // A code that names no shelf life gets the default from the rules.
    const Seconds shelfLife = pass.value("shelfLife", call.Rules().DailyPassSec);
    GrantDailyPass(call, bookId, shelfLife);
    return {{"bookId", bookId}, {"shelfLife", shelfLife}};
}

Json Grant(Call& call, const PromoCode& promo) {
    if (promo.PromoType != static_cast<int>(PromoType::CURRENCY)) {
        return {{"success", true}, {"promoType", promo.PromoType}, {"awardInfo", ToText(GrantPass(call, promo))}};
    }
    GrantPrize(call, Prize::DIAMONDS, promo.Diamonds);
    GrantPrize(call, Prize::KEYS, promo.Keys);
    GrantPrize(call, Prize::COINS, promo.Coins);
    if (promo.VipDays > 0) {
        GrantVip(call, promo.VipDays * DAY);
    }
    return {{"success", true},    {"promoType", promo.PromoType}, {"diamonds", promo.Diamonds},
            {"keys", promo.Keys}, {"coins", promo.Coins},         {"vipDays", promo.VipDays}};
}

/// A code reaches its limit once that many players have redeemed it; each player may redeem a code once.
Json Apply(Call& call) {
    const std::optional<StoredPromoCode> promo = FindPromoCode(call, call.Params.Text("promo"));
    if (!promo) {
        return Refusal(PromoError::UNKNOWN_CODE);
    }
    // The finish date itself is already too late: a code ending at 1000 is refused when Now is
    // 1000.
    if (promo->FinishDate <= call.Now) {
        return Refusal(PromoError::EXPIRED);
    }
    const std::string code = Lower(promo->Promo);
    // New uses are stored in lower case, but a use recorded in the code's own spelling counts too.
    if (call.Me().UsedPromoCodes.contains(code) || call.Me().UsedPromoCodes.contains(promo->Promo)) {
        return Refusal(PromoError::ALREADY_USED);
    }
    PromoTable table(call.Db);
    if (std::optional<StoredPromoCode> stored = table.Find(promo->Promo)) {
        // A limit of 0 or less means no limit. With a limit of 2 and one use so far, this request
        // passes and raises the count to 2, and the next player is refused. A code that the table
        // doesn't hold skips both the check and the count.
        if (stored->Limit > 0 && stored->Used >= stored->Limit) {
            return Refusal(PromoError::ALREADY_USED);
        }
        ++stored->Used;
        table.Put(*stored);
    }
    call.Me().UsedPromoCodes.insert(code);
    return Grant(call, *promo);
}
} // namespace

Routes PromoRoutes() {
    return {
        {"promo/apply", Changing(Apply)},
    };
}

} // namespace Taleon::Standin
