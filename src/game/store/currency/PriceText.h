#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Numbers.h"

namespace Taleon {

/// The currencies of the price tiers. Their names are ISO codes.
enum class CurrencyType { RUB, USD, EUR, TRY, PLN };
ENUM_TABLE(CurrencyType, RUB, USD, EUR, TRY, PLN)

/// The rules for real-money prices that need no table.
namespace PriceText {

/// Of the interface language.
CurrencyType GetCurencyByLang();

/// "$4.99", "EUR 5" or "149 rub.". The amount keeps its digits, but for a ".00", and is written as the interface
/// language writes numbers: "EUR 4,99" in German.
QString GetPrice(CurrencyType currencyType, const Decimal& price);
/// A code that is none of the five counts as dollars.
QString GetPrice(const QString& currency, const Decimal& price);
QString GetPricePerDay(const QString& isoCurrencyCode, const Decimal& localizedPrice, int countDays);

/// To cents below ten, and to whole units from there on.
float RoundPrice(float price);
/// The price before a discount in percent.
float CalculateOldPrice(float localPrice, int discount);

} // namespace PriceText

} // namespace Taleon
