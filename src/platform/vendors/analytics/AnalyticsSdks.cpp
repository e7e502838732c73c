/*
 * Answers attribution and analytics calls on the device: reports become AnalyticsRecorder entries
 * under their service's name, and the install link comes from the vendor script. The two requests
 * that return a task wait a frame before they answer, while the reports are written before their
 * call returns.
 */
#include "platform/vendors/analytics/AnalyticsSdks.h"

#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/AdTracking.h"
#include "platform/vendors/VendorScript.h"
#include "platform/vendors/analytics/AnalyticsRecorder.h"

#include <QUrlQuery>
#include <QUuid>

namespace Taleon {

using AnalyticsRecorder::Append;

void AppsFlyerSdk::Start(const QString& devKey, const QString& appId, bool debug,
                         const Action<QString>& onConversionData) {
    // The record tells whether a key was given, not the key itself.
    Append({SERVICE, "start", {{"hasDevKey", !devKey.isEmpty()}, {"appId", appId.toStdString()}, {"debug", debug}}});
    if (onConversionData) {
        // The answer comes before Start returns, so the caller must be ready for it beforehand.
        onConversionData(R"({"af_status":"Organic"})");
    }
}

void AppsFlyerSdk::SendEvent(const QString& name, const TextMap& parameters) {
    JsonValue data;
    for (const auto& [key, value] : parameters) {
        data[key.toStdString()] = value.toStdString();
    }
    Append({SERVICE, name, data});
}

void AppMetricaSdk::Activate(const QString& apiKey, bool firstActivationAsUpdate) {
    Append({SERVICE,
            "activate",
            {{"hasApiKey", !apiKey.isEmpty()}, {"firstActivationAsUpdate", firstActivationAsUpdate}}});
}

void AppMetricaSdk::ReportEvent(const QString& name, const QString& json) {
    // The text is parsed so that it is stored as nested JSON, not as a quoted string. An empty
    // text is no valid JSON and therefore skips the parser.
    Append({SERVICE, name, json.isEmpty() ? JsonValue() : JsonRules::Parse(json)});
}

void AppMetricaSdk::ReportRevenue(const Revenue& revenue) {
    Append({SERVICE, "revenue", JsonRules::ToValue(revenue)});
}

void AppMetricaSdk::ReportAdRevenue(const AdRevenue& revenue) {
    Append({SERVICE, "adRevenue", JsonRules::ToValue(revenue)});
}

Task<TextMap> AppMetricaSdk::RequestDeferredDeeplinkParameters() {
    co_await NextFrame();
    TextMap parameters;
    // Names and values arrive decoded: "a%20b" becomes "a b". No link at all and a link without a
    // query both leave the map empty and end in the same error.
    for (const auto& [name, value] : QUrlQuery(QUrl(AppLinks::AbsoluteUrl())).queryItems(QUrl::FullyDecoded)) {
        parameters.Set(name, value);
    }
    if (parameters.IsEmpty()) {
        throw Exception("NO_REFERRER");
    }
    co_return parameters;
}

QString AppLinks::AbsoluteUrl() {
    return VendorScript::Get(VendorScript::INSTALL_LINK);
}

Event<QString>& AppLinks::Activated() {
    static Event<QString> event;
    return event;
}

Task<std::optional<QString>> RequestAdvertisingIdentifier() {
    co_await NextFrame();
    const bool permitted =
        StoredSettings::GetString(AdTrackingService::STATUS_KEY) == EnumName(TrackingStatus::AUTHORIZED);
    // Android gives the identifier whatever the stored status says; elsewhere the status must be
    // AUTHORIZED.
    if (Application::Platform() != RuntimePlatform::ANDROID && !permitted) {
        co_return std::nullopt;
    }
    // A version 5 UUID is computed from its input, so one device keeps the same identifier from
    // call to call.
    co_return QUuid::createUuidV5(QUuid(), SystemInfo::DeviceUniqueIdentifier()).toString(QUuid::WithoutBraces);
}

} // namespace Taleon
