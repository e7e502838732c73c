/*
 * Works out how many diamonds a number of coins buys at the normal or the VIP rate.
 */
#include "game/store/converter/CoinRate.h"

#include "platform/base/Numbers.h"

namespace Taleon {

int CoinRate::CalculateProducedDiamonds(CoinConverterType type, int coins) const {
    const bool vip = type == CoinConverterType::VIP;
    const int unit = vip ? VipCoins : NormalCoins;
    // Integer division drops the incomplete unit: 250 coins at 100 coins for 3 diamonds give 2 * 3
    // = 6. A unit of 0, as in a default rate, gives 0 instead of a division by zero.
    return unit <= 0 ? 0 : Numbers::WrappingMultiply(coins / unit, vip ? VipDiamonds : NormalDiamonds);
}

} // namespace Taleon
