#pragma once

#include "platform/base/Members.h"

namespace Taleon {

enum class CoinConverterType { NORMAL, VIP };

/// How many coins buy how many diamonds, without and with VIP.
struct CoinRate {
    int NormalCoins = 0;
    int NormalDiamonds = 0;
    int VipCoins = 0;
    int VipDiamonds = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(NormalCoins), FIELD(NormalDiamonds), FIELD(VipCoins), FIELD(VipDiamonds));

    /// What the whole units among `coins` buy.
    int CalculateProducedDiamonds(CoinConverterType type, int coins) const;
};

/// The answer to an exchange: the balances after it, and the rates of that moment.
struct CoinConverterResponse {
    bool Success = false;
    int Diamonds = 0;
    int Coins = 0;
    bool HasVip = false;
    int NormalCoins = 0;
    int NormalDiamonds = 0;
    int VipCoins = 0;
    int VipDiamonds = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(Success), FIELD(Diamonds), FIELD(Coins), FIELD(HasVip), FIELD(NormalCoins), FIELD(NormalDiamonds),
               FIELD(VipCoins), FIELD(VipDiamonds));

    Taleon::CoinRate CoinRate() const { return {NormalCoins, NormalDiamonds, VipCoins, VipDiamonds}; }
};

} // namespace Taleon
