/*
 * Turns currency codes into BillingCurrencyType values and back through one table of names, so
 * that BillingProductModel::CurrencyType can read the code a store reports.
 */
#include "game/store/billingclient/BillingCurrencyType.h"

#include "platform/base/Enums.h"

namespace Taleon {

// Names are matched against this list, so a currency added to the enum needs its entry here too.
ENUM_TABLE(BillingCurrencyType, UNKNOWN, AFN, ALL, DZD, USD, EUR, AOA, XCD, ARS, AMD, AWG, AUD, AZN, BSD, BHD, BDT, BBD,
           BYN, BZD, XOF, BMD, INR, BTN, BOB, BOV, BAM, BWP, NOK, BRL, BND, BGN, BIF, CVE, KHR, XAF, CAD, KYD, CLP, CLF,
           CNY, COP, COU, KMF, CDF, NZD, CRC, HRK, CUP, CUC, ANG, CZK, DKK, DJF, DOP, EGP, SVC, ERN, ETB, FKP, FJD, XPF,
           GMD, GEL, GHS, GIP, GTQ, GBP, GNF, GYD, HTG, HNL, HKD, HUF, ISK, IDR, XDR, IRR, IQD, ILS, JMD, JPY, JOD, KZT,
           KES, KPW, KRW, KWD, KGS, LAK, LBP, LSL, ZAR, LRD, LYD, CHF, MOP, MKD, MGA, MWK, MYR, MVR, MRU, MUR, XUA, MXN,
           MXV, MDL, MNT, MAD, MZN, MMK, NAD, NPR, NIO, NGN, OMR, PKR, PAB, PGK, PYG, PEN, PHP, PLN, QAR, RON, RUB, RWF,
           SHP, WST, STN, SAR, RSD, SCR, SLL, SGD, XSU, SBD, SOS, SSP, LKR, SDG, SRD, SZL, SEK, CHE, CHW, SYP, TWD, TJS,
           TZS, THB, TOP, TTD, TND, TRY, TMT, UGX, UAH, AED, USN, UYU, UYI, UYW, UZS, VUV, VES, VND, YER, ZMW, ZWL, XBA,
           XBB, XBC, XBD, XTS, XXX, XAU, XPD, XPT, XAG)

BillingCurrencyType BillingCurrencyTypeExtension::ValueOf(const QString& name) {
    // A code without a match, say "QQQ", becomes UNKNOWN rather than an exception, so callers that
    // care must test for UNKNOWN themselves.
    return ParseEnum<BillingCurrencyType>(name).value_or(BillingCurrencyType::UNKNOWN);
}

QString BillingCurrencyTypeExtension::GetName(BillingCurrencyType value) {
    return EnumName(value);
}

} // namespace Taleon
