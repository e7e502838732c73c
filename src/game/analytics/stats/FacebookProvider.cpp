/*
 * Passes purchases and progress events on to Facebook through the account adapter. LogEvent first
 * asks whether events are allowed in the current country, then picks the Facebook event and its
 * values by type. Purchases go through LogPurchase and everything else through SendEvent. Both
 * convert their parameters with ForSdk and turn a failure into a warning, so a failed report
 * doesn't disturb the game.
 */
#include "game/analytics/stats/FacebookProvider.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "game/accounts/library/adapters/FacebookAccountAdapter.h"
#include "game/base/config/GameConfig.h"
#include "game/base/geoip/GeoIpService.h"

namespace Taleon {

namespace {

namespace Key = StatsFields;

const auto LOG = LoggerFactory::GetLogger("FacebookProvider");

FacebookSdk::Parameters ForSdk(const OrderedMap<QString, JsonValue>& parameters) {
    FacebookSdk::Parameters converted;
    for (const auto& [name, value] : parameters) {
        // Whole numbers stay numbers and other values become text: a level of 7 is passed as the
        // int 7, but 4.5 as a string.
        converted.Set(name,
                      value.is_number_integer() ? QVariant(value.get<int>()) : QVariant(JsonUtils::PlainText(value)));
    }
    return converted;
}

} // namespace

void FacebookProvider::Describe(Injections<FacebookProvider>& d) {
    d.Inject(&FacebookProvider::_facebookAccountAdapter, &FacebookProvider::_geoIpService,
             &FacebookProvider::_gameConfig);
}

bool FacebookProvider::CanSendFacebookEvents() const {
    const FacebookStatsConfig config = _gameConfig->FacebookStats();
    // The country list only chooses which switch applies. A listed country follows SendEventsRu,
    // the others follow SendEvents.
    return _geoIpService->IsIncludeCurrentCountry(config.CountriesRu) ? config.SendEventsRu : config.SendEvents;
}

void FacebookProvider::LogEvent(const StatsEventModel& model) {
    if (!CanSendFacebookEvents()) {
        return;
    }
    switch (model.EventType) {
    case StatsEventType::FB_PURCHASE:
        // The values are read here, before LogPurchase is entered, so its try block does not cover
        // a failure to read them.
        return LogPurchase(model.Require<float>(Key::PRICE), model.Require<QString>(Key::CURRENCY),
                           model.Require<OrderedMap<QString, JsonValue>>(Key::PARAMETERS));
    case StatsEventType::LEVEL_ACHIEVED:
        return SendEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", model.Require<int>(Key::LEVEL)}});
    case StatsEventType::TUTORIAL_COMPLETE: return SendEvent("fb_mobile_tutorial_completion");
    case StatsEventType::SPENT_DIAMONDS:
        // The amount travels as the value to sum, not as a parameter: 30 diamonds are sent as 30.0
        // with no parameters.
        return SendEvent("fb_mobile_spent_credits", float(model.Require<int>(Key::COUNT_DIAMONDS)));
    default: WarnUnexpected(*LOG, model);
    }
}

void FacebookProvider::LogPurchase(float amount, const QString& currency,
                                   const OrderedMap<QString, JsonValue>& parameters) {
    try {
        _facebookAccountAdapter->LogPurchase(amount, currency, ForSdk(parameters));
        LOG->Trace("FB purchase, amount: " + Numbers::ToText(amount) + ", currency: " + currency);
    } catch (...) {
        LOG->Warn("FB log purchase failed", std::current_exception());
    }
}

void FacebookProvider::SendEvent(const QString& eventId, std::optional<float> valueToSum,
                                 const OrderedMap<QString, JsonValue>& parameters) {
    try {
        // The conversion is inside the try as well, and the trace is written only once the adapter
        // has returned.
        _facebookAccountAdapter->SendEvent(eventId, valueToSum, ForSdk(parameters));
        LOG->Trace("FB event: " + eventId + ", valueToSum:" + (valueToSum ? Numbers::ToText(*valueToSum) : QString()) +
                   ", params: " + JsonUtils::ToJson(parameters));
    } catch (...) {
        LOG->Warn("FB send event failed. eventId: " + eventId, std::current_exception());
    }
}

} // namespace Taleon
