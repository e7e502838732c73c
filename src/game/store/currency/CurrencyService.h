#pragma once

#include "core/ioc/Injection.h"
#include "core/stats/IInitService.h"
#include "game/store/currency/PriceText.h"
#include "platform/async/Task.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

class GameApiClient;
class OfferDescriptor;
class PlayerService;
class PurchaseService;
struct BillingProductModel;

/// An amount of real money.
struct Money {
    QString Currency;
    Decimal Amount;

    QString Text() const { return PriceText::GetPrice(Currency, Amount); }
    QString PerDayText(int days) const { return PriceText::GetPricePerDay(Currency, Amount, days); }
    /// The crossed-out price before a discount in percent.
    QString OldPriceText(int discount) const;
};

/// What things cost in real money: the store's word where it has one, else the server's price tier.
class CurrencyService : public Object, public IInitService {
public:
    static void Describe(Injections<CurrencyService>& d);

    /// Loads the tiers in the interface language's currency, which they then keep for the run, and in dollars.
    Task<> Init();

    /// What a screen shows for a pack. Administrators always see the tier's price.
    QString GetPackPrice(const QString& packId, int tier) const { return GetPrice(ShownProduct(packId), tier); }
    Money GetPackMoney(const QString& packId, int tier) const;
    /// Empty for an offer of tier 0.
    QString GetOfferPrice(const OfferDescriptor& offer) const;
    /// `product` may be null.
    QString GetPrice(const Ref<BillingProductModel>& product, int tier) const;

    /// "0" and 0 for a tier that the table lacks.
    QString GetDefaultPriceString(int tier) const;
    float GetDefaultPrice(int tier) const { return _tiers.Get(tier); }
    QString GetCustomDefaultPrice(const Decimal& customPrice) const {
        return PriceText::GetPrice(_currency, customPrice);
    }

    /// The dollar price of the nearest tier, for analytics. A currency without tiers is taken as dollars.
    Task<float> GetUsdPrice(QString isoCurrencyCode, float price);

private:
    using TierTable = OrderedMap<int, float>;

    Task<TierTable> GetTiers(CurrencyType currencyType);
    Ref<BillingProductModel> ShownProduct(const QString& packId) const;

    Ref<GameApiClient> _api;
    IoCProvider<PlayerService> _players;
    IoCProvider<PurchaseService> _purchases;
    CurrencyType _currency = CurrencyType::USD;
    TierTable _tiers;
    TierTable _tiersUsd;
};

} // namespace Taleon
