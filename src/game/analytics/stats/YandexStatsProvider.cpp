/*
 * Sends events to AppMetrica and passes on the parameters of the deep link that led to the
 * install. `Start` activates the SDK on production mobile builds once the configuration is merged,
 * and on the first launch it also looks for a deep link. Until activation `LogEvent` drops what it
 * gets. Afterwards purchases and ad revenue go to their own SDK calls, and other accepted events
 * are sent as a name with JSON parameters. Log lines about deep links are held back and written
 * with the next such event.
 */
#include "game/analytics/stats/YandexStatsProvider.h"

#include "core/device/DeviceInfo.h"
#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/AdRecords.h"
#include "engine/model/ChoiceModel.h"
#include "game/accounts/referral/TaleonDeeplinks.h"
#include "game/base/config/GameConfig.h"
#include "platform/device/Application.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

namespace Key = StatsFields;

// The logger name differs from the class name, so look for this one when searching the logs.
const auto LOG = LoggerFactory::GetLogger("AppMetricsService");
constexpr auto FIRST_LAUNCH_KEY = "IsFirstLaunch";
constexpr double MICROS = 1e6;

// Asking uses up the answer: the first call clears the stored flag and later calls return false,
// even after a restart. Call it once per start and keep the result.
bool IsFirstLaunch() {
    const bool first = StoredSettings::GetInt(FIRST_LAUNCH_KEY, 1) != 0;
    if (first) {
        StoredSettings::SetInt(FIRST_LAUNCH_KEY, 0);
    }
    return first;
}

/// Unlike the game's own server, AppMetrica is given absent members, as nulls.
JsonValue WithNulls(const Ref<AdInfo>& info) {
    JsonValue object;
    ForEachField(*info, [&object](const auto& field, const auto& member) {
        object[JsonRules::CamelCase(field.Name).toStdString()] = JsonRules::ToValue(member);
    });
    return object;
}

// Tries the listed types one by one, and `std::any_cast` needs an exact match: an `int` fits
// `int`, but a `float` fits nothing in the list used below. When the last type fails too, the
// exception leaves the provider and is caught in `StatsManager::Log`, so the whole event is lost
// for AppMetrica.
template <class First, class... Others>
JsonValue ToJsonAs(const std::any& value) {
    if (const auto* typed = std::any_cast<First>(&value)) {
        return JsonRules::ToValue(*typed);
    }
    if constexpr (sizeof...(Others) > 0) {
        return ToJsonAs<Others...>(value);
    }
    throw InvalidCastException("A stats parameter has no JSON form");
}

QString Indented(const JsonValue& json) {
    return QString::fromStdString(json.dump(2));
}

QString ParametersToJson(const StatsEventModel& model) {
    JsonValue json;
    for (const auto& [key, value] : model.Params) {
        // Ad info is tested first because it needs the form with nulls. A new parameter type for
        // ordinary events has to be added to the list below.
        const auto* adInfo = std::any_cast<Ref<AdInfo>>(&value);
        json[key.toStdString()] =
            adInfo ? WithNulls(*adInfo)
                   : ToJsonAs<int, QString, DeviceInfo, Ref<ChoiceModel>, Ref<ChoiceOptionModel>>(value);
    }
    // Without parameters the value is still null, and an empty string is returned instead of the
    // text "null". TUTORIAL_COMPLETE and SPENT_TIME take this way.
    return json.is_null() ? QString() : Indented(json);
}

void ReportRevenue(const StatsEventModel& model) {
    // Through the decimal, since the float that stands for 4.99 is a little less.
    const double price = Decimal::FromFloat(model.Require<float>(Key::PRICE)).ToDouble();
    // The price goes out in millionths: 4.99 becomes 4990000. Rounding matters because the product
    // may land just below the whole number, and a plain cast would then cut off one unit.
    const AppMetricaSdk::Revenue revenue{.PriceMicros = std::llround(price * MICROS),
                                         .Currency = model.Require<QString>(Key::CURRENCY),
                                         .ProductId = model.Require<QString>(Key::PRODUCT),
                                         .ReceiptData = "storeSpecificId=" + model.Require<QString>(Key::STORE_ID),
                                         .TransactionId = model.Require<QString>(Key::TRANSACTION_ID)};
    if (PlatformUtils::IsIOS()) {
        LOG->Info("AppMetrica event name=PAYMENT, json=" + Indented(JsonRules::ToValue(revenue)));
    }
    AppMetricaSdk::ReportRevenue(revenue);
}

// Gives the lower-case name, such as "rewarded", for the two accepted types. For another type the
// result is empty and a warning is logged, but the revenue is still reported, without an ad type.
std::optional<QString> ConvertToYandexAdType(AdType adType) {
    if (adType == AdType::REWARDED || adType == AdType::INTERSTITIAL) {
        return EnumName(adType).toLower();
    }
    LOG->Warn("Unknown ad type " + EnumName(adType));
    return std::nullopt;
}

void ReportAdRevenue(const StatsEventModel& model) {
    const auto text = [&model](const char* key) { return model.Require<QString>(key); };
    // Turns an empty text into an absent value, so that the SDK gets no blank names. Currency is
    // passed as it is.
    const auto unlessEmpty = [&text](const char* key) {
        return text(key).isEmpty() ? std::nullopt : std::optional(text(key));
    };
    const auto adType = model.Require<AdType>(Key::AD_TYPE);
    const auto amount = model.Require<double>(Key::AMOUNT);
    // All nine values go into one `arg` call, which replaces the markers in a single pass, so a
    // "%1" inside a network name stays as it is. That form takes texts, hence the conversion of
    // the amount.
    LOG->Info(QString("Will send ad revenue event, adUnitId=%1, adType=%2, amount=%3, currency=%4, network=%5, "
                      "placementId=%6, placementName=%7, adUnitName=%8, precision=%9")
                  .arg(text(Key::AD_UNIT_ID), EnumName(adType), Numbers::ToText(amount), text(Key::CURRENCY),
                       text(Key::AD_NETWORK), text(Key::AD_PLACEMENT_ID), text(Key::AD_NETWORK_PLACEMENT),
                       text(Key::AD_UNIT_NAME), text(Key::AD_PRECISION)));
    // The amount is passed unscaled here, unlike the price of a purchase, which is sent in
    // millionths.
    AppMetricaSdk::ReportAdRevenue({.Amount = amount,
                                    .Currency = text(Key::CURRENCY),
                                    .AdNetwork = unlessEmpty(Key::AD_NETWORK),
                                    .AdPlacementId = unlessEmpty(Key::AD_PLACEMENT_ID),
                                    .AdPlacementName = unlessEmpty(Key::AD_NETWORK_PLACEMENT),
                                    .AdType = ConvertToYandexAdType(adType),
                                    .AdUnitId = unlessEmpty(Key::AD_UNIT_ID),
                                    .AdUnitName = unlessEmpty(Key::AD_UNIT_NAME),
                                    .Precision = unlessEmpty(Key::AD_PRECISION)});
}

} // namespace

// Both are used from `Start` onwards: the configuration decides on activation, and the listener
// receives deep link parameters.
void YandexStatsProvider::Describe(Injections<YandexStatsProvider>& d) {
    d.Inject(&YandexStatsProvider::_gameConfig, &YandexStatsProvider::_deeplinksListener);
}

Task<> YandexStatsProvider::Start() {
    if (!Application::IsMobilePlatform()) {
        co_return;
    }
    if (!_gameConfig->IsProduction()) {
        LOG->Debug("Not production. AppMetrica will not init");
        co_return;
    }
    // The API key is read after this wait, so that it comes from the merged configuration.
    co_await _gameConfig->WaitMerge();
    // Asked after the early exits, so a run that does not activate the SDK leaves the first-launch
    // flag untouched.
    const bool firstLaunch = IsFirstLaunch();
    AppMetricaSdk::Activate(_gameConfig->AppMetricaApiKey(), !firstLaunch);
    // Set before the deep link is awaited, so events are already sent while that request is
    // running.
    _active = true;
    if (firstLaunch) {
        co_await InitDeeplink();
    }
}

Task<> YandexStatsProvider::InitDeeplink() {
    if (PlatformUtils::IsIOS()) {
        // The subscription comes before the look at the current address, so a link that opened the
        // app is handled right away and later ones arrive through the handler.
        AppLinks::Activated().Subscribe(this, &YandexStatsProvider::OnDeepLinkActivated);
        if (const QString url = AppLinks::AbsoluteUrl(); !url.isEmpty()) {
            OnDeepLinkActivated(url);
        }
        co_return;
    }
    TextMap parameters;
    // A failed request is noted for the log and goes no further, so `Start` still completes
    // normally.
    try {
        parameters = co_await AppMetricaSdk::RequestDeferredDeeplinkParameters();
    } catch (const Exception& failure) {
        _deferredLogs.append("DeferredDeeplinkParameters error: " + failure.Message() +
                             ", referrer: " + AppLinks::AbsoluteUrl());
        co_return;
    }
    OnDeeplinkParameters(parameters);
}

// Splits the part after the first question mark into pairs: "x?a=1&b&c=3" gives a=1 and c=3, as a
// piece without an equals sign is skipped. A link without parameters is recorded for the log, but
// the listener is not called.
void YandexStatsProvider::OnDeepLinkActivated(const QString& deeplink) {
    _deferredLogs.append("DeferredDeeplinkIos: " + deeplink);
    TextMap parameters;
    for (const QString& part : deeplink.section('?', 1).split('&')) {
        if (const QStringList pieces = part.split('='); pieces.size() > 1) {
            parameters.Set(pieces[0], pieces[1]);
        }
    }
    if (!parameters.IsEmpty()) {
        OnDeeplinkParameters(parameters);
    }
}

// The common end of both platform paths. The log line waits in `_deferredLogs`, while the listener
// is told at once.
void YandexStatsProvider::OnDeeplinkParameters(const TextMap& parameters) {
    QString line = "LogAllDeeplinkParams: ";
    for (const auto& [key, value] : parameters) {
        line += key + " = " + value + ", ";
    }
    _deferredLogs.append(line);
    _deeplinksListener->OnDeeplinkParams(parameters);
}

// Events that come before activation are dropped, not queued. On a build where `Start` returns
// early this holds for the whole run.
void YandexStatsProvider::LogEvent(const StatsEventModel& model) {
    if (!_active) {
        return;
    }
    switch (model.EventType) {
    case StatsEventType::PURCHASE: return ReportRevenue(model);
    case StatsEventType::REVENUE_AD: return ReportAdRevenue(model);
    case StatsEventType::PAYMENT:
    case StatsEventType::FB_PURCHASE: return WarnUnexpected(*LOG, model);
    default: ReportEvent(model);
    }
}

void YandexStatsProvider::ReportEvent(const StatsEventModel& model) {
    // `std::exchange` empties the list as it is read, so each line is written once. Purchases and
    // ad revenue do not pass here and leave the lines waiting.
    for (const QString& line : std::exchange(_deferredLogs, {})) {
        LOG->Info(line);
    }
    // The reported name comes from the enumerator, as READ_EPISODE becomes "read_episode", so
    // renaming one also changes the event name in AppMetrica.
    const QString name = EnumName(model.EventType).toLower();
    const QString json = ParametersToJson(model);
    if (PlatformUtils::IsIOS()) {
        LOG->Info("AppMetrica event name=" + name + ", json=" + json);
    }
    AppMetricaSdk::ReportEvent(name, json);
}

} // namespace Taleon
