#include "api/Routes.h"
#include "base/Text.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

enum class PromoError { UNKNOWN_CODE = 1, ALREADY_USED = 2, EXPIRED = 3 };

Json Refusal(PromoError error) {
    return {{"success", false}, {"codeError", error}};
}

/// Returns the pass as the client reads it from "awardInfo".
Json GrantPass(Call& call, const PromoRule& promo) {
    if (promo.Type == PromoType::CHOICEPASS) {
        return GrantChoicePass(call, promo.BookId);
    }
    const int bookId =
        promo.BookId != 0 ? promo.BookId : Require(FindBy(call.Books(), &Book::StartBook, true), "start book").Id;
    GrantDailyPass(call, bookId, call.Rules().DailyPassSec);
    return {{"bookId", bookId}, {"shelfLife", call.Rules().DailyPassSec}};
}

Json Grant(Call& call, const PromoRule& promo) {
    if (promo.Type != PromoType::CURRENCY) {
        return {{"success", true}, {"promoType", promo.Type}, {"awardInfo", ToText(GrantPass(call, promo))}};
    }
    GrantPrize(call, Prize::DIAMONDS, promo.Diamonds);
    GrantPrize(call, Prize::KEYS, promo.Keys);
    GrantPrize(call, Prize::COINS, promo.Coins);
    if (promo.VipDays > 0) {
        GrantVip(call, promo.VipDays * DAY);
    }
    return {{"success", true},    {"promoType", promo.Type}, {"diamonds", promo.Diamonds},
            {"keys", promo.Keys}, {"coins", promo.Coins},    {"vipDays", promo.VipDays}};
}

Json Apply(Call& call) {
    const std::string typed = Lower(Trimmed(call.Params.Text("promo")));
    for (const auto& [code, promo] : call.Rules().PromoCodes) {
        if (Lower(code) != typed) {
            continue;
        }
        if (promo.EndDate <= call.Now) {
            return Refusal(PromoError::EXPIRED);
        }
        return call.Me().UsedPromoCodes.insert(code).second ? Grant(call, promo) : Refusal(PromoError::ALREADY_USED);
    }
    return Refusal(PromoError::UNKNOWN_CODE);
}

} // namespace

Routes PromoRoutes() {
    return {
        {"promo/apply", {Apply}},
    };
}

} // namespace Taleon::Standin
