#pragma once

#include "platform/async/Task.h"
#include "platform/base/Event.h"
#include "platform/json/Json.h"

namespace Taleon {

// The stand-ins for attribution and analytics. They write to the AnalyticsRecorder.

using TextMap = OrderedMap<QString, QString>;

namespace AppsFlyerSdk {

constexpr auto SERVICE = "AppsFlyer";

/// `onConversionData` may be empty. It gets a JSON text.
void Start(const QString& devKey, const QString& appId, bool debug, const Action<QString>& onConversionData);
void SendEvent(const QString& name, const TextMap& parameters);

} // namespace AppsFlyerSdk

namespace AppMetricaSdk {

constexpr auto SERVICE = "AppMetrica";

struct Revenue {
    qint64 PriceMicros = 0;
    QString Currency;
    QString ProductId;
    int Quantity = 1;
    QString ReceiptData;
    QString TransactionId;

    static constexpr auto FIELDS = Fields(FIELD(PriceMicros), FIELD(Currency), FIELD(ProductId), FIELD(Quantity),
                                          FIELD(ReceiptData), FIELD(TransactionId));
};

struct AdRevenue {
    double Amount = 0;
    QString Currency;
    std::optional<QString> AdNetwork;
    std::optional<QString> AdPlacementId;
    std::optional<QString> AdPlacementName;
    /// "rewarded" or "interstitial".
    std::optional<QString> AdType;
    std::optional<QString> AdUnitId;
    std::optional<QString> AdUnitName;
    std::optional<QString> Precision;

    static constexpr auto FIELDS =
        Fields(FIELD(Amount), FIELD(Currency), FIELD(AdNetwork), FIELD(AdPlacementId), FIELD(AdPlacementName),
               FIELD(AdType), FIELD(AdUnitId), FIELD(AdUnitName), FIELD(Precision));
};

void Activate(const QString& apiKey, bool firstActivationAsUpdate);
/// `json` is empty for an event without parameters.
void ReportEvent(const QString& name, const QString& json);
void ReportRevenue(const Revenue& revenue);
void ReportAdRevenue(const AdRevenue& revenue);
/// The query of the link that led to this installation. Fails, with the error's name, when there was none.
Task<TextMap> RequestDeferredDeeplinkParameters();

} // namespace AppMetricaSdk

/// The links with which the system opens the application.
namespace AppLinks {

/// The one that started it, if any.
QString AbsoluteUrl();
Event<QString>& Activated();

} // namespace AppLinks

/// The device's advertising identifier; nothing where tracking is not allowed.
Task<std::optional<QString>> RequestAdvertisingIdentifier();

} // namespace Taleon
