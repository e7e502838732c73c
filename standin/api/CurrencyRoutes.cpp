/*
 * Shows the tiers, turns coins into diamonds and pays out accruals, the credits waiting on a
 * player's account. Exchange and TakeAccrual change the player and are therefore registered
 * through Changing; the other handlers only read.
 */
#include "api/Routes.h"
#include "base/Text.h"
#include "game/Economy.h"

#include <array>

namespace Taleon::Standin {
namespace {

Json GetTiers(Call& call) {
    constexpr std::array CODES = {"RUB", "USD", "EUR", "TRY", "PLN"};
    // The client sends a position in CODES, so the order of the codes is part of the protocol: 1
    // selects "USD".
    const int currency = call.Params.IntBetween("currency", 0, static_cast<int>(CODES.size()) - 1);
    return {{"tiers", call.Rules().Tiers.at(CODES.at(static_cast<std::size_t>(currency)))}};
}

Json GetCoinRate(Call& call) {
    return call.Rules().CoinExchange;
}

/// Exchanges as many whole units as the coins buy.
Json Exchange(Call& call) {
    Player& me = call.Me();
    const CoinRate& rate = call.Rules().CoinExchange;
    const bool vip = me.HasVip(call.Now);
    const int coinsPerUnit = vip ? rate.VipCoins : rate.NormalCoins;
    // At 100 coins a unit, 250 coins make 2 units: 200 coins go and 50 stay. A price of zero or
    // less buys nothing, which also keeps zero out of the division.
    const std::int64_t units = coinsPerUnit > 0 ? me.CoinCount / coinsPerUnit : 0;
    Credit(me.CoinCount, -units * coinsPerUnit);
    Credit(me.DiamondCount, units * (vip ? rate.VipDiamonds : rate.NormalDiamonds));

    Json answer = rate;
    answer.update({{"success", units > 0}, {"diamonds", me.DiamondCount}, {"coins", me.CoinCount}, {"hasVip", vip}});
    return answer;
}

Json OpenAccruals(Call& call) {
    return call.Me().Accruals;
}

// An exception from here leaves the accrual open, as TakeAccrual removes it only after Pay
// returns.
void Pay(Call& call, const Accrual& accrual) {
    switch (accrual.AccrualType) {
    case AccrualKind::KEYS_AND_DIAMONDS:
        GrantPrize(call, Prize::KEYS, accrual.KeysCount);
        GrantPrize(call, Prize::DIAMONDS, accrual.DiamondsCount);
        break;
    case AccrualKind::COINS: GrantPrize(call, Prize::COINS, ParseInt(accrual.AccrualValue).value_or(0)); break;
    case AccrualKind::DAILYPASS: {
        const auto pass = ParseWithin(accrual.AccrualValue, PASS_LIMITS).get<DailyPass>();
        GrantDailyPass(call, pass.BookId, pass.ShelfLife);
        break;
    }
    case AccrualKind::CHOICEPASS:
        GrantChoicePass(call, ParseWithin(accrual.AccrualValue, PASS_LIMITS).get<ChoicePass>().BookId);
        break;
    }
}

/// A resent request succeeds again without paying again.
Json TakeAccrual(Call& call) {
    Player& me = call.Me();
    const int id = call.Params.Int("id");
    if (const Accrual* accrual = FindBy(me.Accruals, &Accrual::Id, id)) {
        // Pay comes first because the pointer leads into the list that the next line erases from.
        Pay(call, *accrual);
        std::erase_if(me.Accruals, [&](const Accrual& open) { return open.Id == id; });
        me.TakenAccruals.insert(id);
    }
    // False for an id that was neither open now nor taken before.
    return me.TakenAccruals.contains(id);
}

} // namespace

Routes CurrencyRoutes() {
    return {
        {"currency/getTiers", {GetTiers}},
        {"coinConverter/coinRate", {GetCoinRate}},
        {"coinConverter/exchange", Changing(Exchange)},
        {"currencyAccrual/accruals", {OpenAccruals}},
        {"currencyAccrual/takeAccrual", Changing(TakeAccrual)},
    };
}

} // namespace Taleon::Standin
