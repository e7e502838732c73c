/*
 * Decides which real-money price is shown for a pack. The store's product gives price and currency
 * when there is one to show; otherwise the price comes from the tier table loaded by Init, in the
 * language's currency. Init has to finish before tier prices mean anything. A second table in
 * dollars serves only to convert a paid price through its nearest tier.
 */
#include "game/store/currency/CurrencyService.h"

#include "game/player/service/PlayerService.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/currency/CurrencyEndpoint.h"
#include "game/store/offers/OfferModels.h"

namespace Taleon {

namespace {

constexpr auto SENDER = "CurrencyService";
constexpr auto NULL_PRICE_STRING = "0";

} // namespace

QString Money::OldPriceText(int discount) const {
    return PriceText::GetPrice(Currency,
                               Decimal::FromFloat(PriceText::CalculateOldPrice(float(Amount.ToDouble()), discount)));
}

void CurrencyService::Describe(Injections<CurrencyService>& d) {
    d.Inject(&CurrencyService::_api, &CurrencyService::_players, &CurrencyService::_purchases);
}

// The currency is set first because the first table is requested in it. The tables load one after
// the other, and a failure of either leaves before ReportInited is reached.
Task<> CurrencyService::Init() {
    _currency = PriceText::GetCurencyByLang();
    _tiers = co_await GetTiers(_currency);
    _tiersUsd = co_await GetTiers(CurrencyType::USD);
    ReportInited(SENDER);
}

// Amount and currency always come from the same source, so a store price is not paired with the
// language's currency.
Money CurrencyService::GetPackMoney(const QString& packId, int tier) const {
    if (const Ref<BillingProductModel> product = ShownProduct(packId)) {
        return {product->ISOCurrencyCode, product->LocalizedPrice};
    }
    return {EnumName(_currency), Decimal::FromFloat(GetDefaultPrice(tier))};
}

QString CurrencyService::GetOfferPrice(const OfferDescriptor& offer) const {
    return offer.Tier == 0 ? QString() : GetPackPrice(offer.PackId, offer.Tier);
}

QString CurrencyService::GetPrice(const Ref<BillingProductModel>& product, int tier) const {
    return product ? PriceText::GetPrice(product->ISOCurrencyCode, product->LocalizedPrice)
                   : GetDefaultPriceString(tier);
}

// The check tells a missing tier from a priced one: the missing tier shows a bare "0", without
// going through the price formatting.
QString CurrencyService::GetDefaultPriceString(int tier) const {
    return _tiers.Contains(tier) ? GetCustomDefaultPrice(Decimal::FromFloat(GetDefaultPrice(tier))) : NULL_PRICE_STRING;
}

// An unrecognised currency code counts as dollars, so its price comes back unchanged. Other
// currencies request their tier table on each call.
Task<float> CurrencyService::GetUsdPrice(QString isoCurrencyCode, float price) {
    const CurrencyType currency = ParseEnum<CurrencyType>(isoCurrencyCode).value_or(CurrencyType::USD);
    if (currency == CurrencyType::USD) {
        co_return price;
    }
    const TierTable tiers = co_await GetTiers(currency);
    // Without this check an empty table would leave no nearest tier to read. The result is then 0.
    if (tiers.IsEmpty() || _tiersUsd.IsEmpty()) {
        co_return 0;
    }
    // The smallest distance in the paid currency picks the tier: with 0.99 for tier 1 and 4.99 for
    // tier 5, a price of 4.50 picks tier 5, and the dollar table's price for tier 5 is returned.
    const auto nearest =
        std::ranges::min_element(tiers, {}, [price](const auto& tier) { return std::abs(tier.second - price); });
    co_return _tiersUsd.At(nearest->first);
}

Task<CurrencyService::TierTable> CurrencyService::GetTiers(CurrencyType currencyType) {
    co_return (co_await _api->Currency()->GetTiers(currencyType)).Tiers;
}

// Null for an administrator, which sends both GetPackPrice and GetPackMoney to the tier price even
// when the store knows the pack.
Ref<BillingProductModel> CurrencyService::ShownProduct(const QString& packId) const {
    return _players->Player()->Admin ? nullptr : _purchases->GetBillingProduct(packId);
}

} // namespace Taleon
