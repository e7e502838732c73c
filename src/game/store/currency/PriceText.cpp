/*
 * Turns a currency and an amount into price text and does the rounding for derived prices. The
 * amount is written as the interface language writes numbers, while the currency comes from the
 * caller, who can get a default for that language from GetCurencyByLang. A per-day price is
 * rounded first and then takes the same path as a full price.
 */
#include "game/store/currency/PriceText.h"

#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"

namespace Taleon {

namespace {

constexpr float ROUNDING_THRESHOLD = 10;
constexpr int NUMBER_PLACES_BEFORE_THRESHOLD = 2;
constexpr int NUMBER_PLACES_AFTER_THRESHOLD = 0;
constexpr float MAX_PERCENT = 100;

} // namespace

CurrencyType PriceText::GetCurencyByLang() {
    switch (LangUtils::GetBookLanguage(LangUtils::ValueOf(SettingsData::Lang()))) {
    case BookLanguage::RUSSIAN: return CurrencyType::RUB;
    case BookLanguage::TURKISH: return CurrencyType::TRY;
    case BookLanguage::POLISH: return CurrencyType::PLN;
    case BookLanguage::GERMAN:
    case BookLanguage::NETHERLANDS:
    case BookLanguage::FINLAND: return CurrencyType::EUR;
    default: return CurrencyType::USD;
    }
}

QString PriceText::GetPrice(CurrencyType currencyType, const Decimal& price) {
    QString amount = price.ToString();
    // Must come before LocalNumber, while the separator is still a dot: "5.00" becomes "5", but
    // "4.50" stays as it is.
    if (amount.endsWith(".00")) {
        amount.chop(3);
    }
    amount = LangUtils::LocalNumber(LangUtils::ValueOf(SettingsData::Lang()), amount);
    if (currencyType == CurrencyType::RUB) {
        return amount + (SettingsData::Lang() == "RU" ? " руб." : " rub.");
    }
    return currencyType == CurrencyType::USD ? "$" + amount : EnumName(currencyType) + ' ' + amount;
}

QString PriceText::GetPrice(const QString& currency, const Decimal& price) {
    return GetPrice(ParseEnum<CurrencyType>(currency).value_or(CurrencyType::USD), price);
}

QString PriceText::GetPricePerDay(const QString& isoCurrencyCode, const Decimal& localizedPrice, int countDays) {
    // A day count of zero or less is taken as one, which keeps the division defined. A price of
    // 100 for 7 days is 14.29 a day and shows as 14.
    return GetPrice(isoCurrencyCode,
                    Decimal::FromFloat(RoundPrice(float(localizedPrice.ToDouble()) / float(std::max(countDays, 1)))));
}

float PriceText::RoundPrice(float price) {
    return float(Numbers::Round(price, price < ROUNDING_THRESHOLD ? NUMBER_PLACES_BEFORE_THRESHOLD
                                                                  : NUMBER_PLACES_AFTER_THRESHOLD));
}

float PriceText::CalculateOldPrice(float localPrice, int discount) {
    // The local price is the old price times this share, so dividing undoes the discount: 7.50 at
    // 25 percent has a share of 0.75 and gives 10. From 100 percent on the share is not positive,
    // and the price is only rounded.
    const float paidShare = 1 - float(discount) / MAX_PERCENT;
    return RoundPrice(paidShare > 0 ? localPrice / paidShare : localPrice);
}

} // namespace Taleon
