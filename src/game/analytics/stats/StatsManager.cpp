/*
 * Routes each analytics event to the registered providers that a fixed table names for its type.
 * Registration initialises a provider and puts it into the map. `Log` then builds one model, asks
 * `GetStatsProviders` for the receivers and calls them one after another. Nothing is kept for
 * later, so a provider registered after an event does not get it.
 */
#include "game/analytics/stats/StatsManager.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {

namespace {

using enum StatsEventType;
using enum StatsProviderType;

const auto LOG = LoggerFactory::GetLogger("StatsManager");

// A type without a row reaches nobody and leaves a warning, while a provider named here but not
// registered is passed over in silence. If just YANDEX is registered, CHOICE goes to it alone and
// AD_ID does too, but NOTIFICATION_CLICK goes nowhere.
const std::map<StatsEventType, std::set<StatsProviderType>> STATS_EVENTS{
    {PURCHASE, {APPSFLAYER, YANDEX, FIREBASE}},
    {CHOICE, {TANDRIX, YANDEX}},
    {SPENT_TIME, {TANDRIX, YANDEX}},
    {START_AD, {TANDRIX, YANDEX}},
    {REWARD_AD, {TANDRIX, APPSFLAYER}},
    {FAIL_AD, {TANDRIX, YANDEX}},
    {REQUEST_AD, {TANDRIX, YANDEX}},
    {SHOWN_AD, {APPSFLAYER, YANDEX}},
    {DEVICE_INFO, {TANDRIX, YANDEX}},
    {NOTIFICATION_CLICK, {TANDRIX}},
    {OFFER_SHOW, {TANDRIX, YANDEX}},
    {OFFER_CLICK, {TANDRIX, YANDEX}},
    {UI_CLICK, {TANDRIX, YANDEX}},
    {AD_ID, {TANDRIX, YANDEX}},
    {FB_PURCHASE, {FACEBOOK}},
    {LEVEL_ACHIEVED, {FACEBOOK, YANDEX}},
    {TUTORIAL_COMPLETE, {FACEBOOK, YANDEX}},
    {SPENT_DIAMONDS, {FACEBOOK, YANDEX}},
    {STORY_LOAD, {TANDRIX, YANDEX}},
    {READ_EPISODE, {APPSFLAYER, YANDEX}},
    {REVENUE_AD, {YANDEX}},
    {LOADING_STEPS, {YANDEX}},
};

} // namespace

void StatsManager::RegisterStatsProvider(StatsProviderType providerType, const Ref<IStatsProvider>& statsProvider) {
    // A duplicate is reported but not refused: the new provider is still initialised and stored.
    if (_statsProviders.Contains(providerType)) {
        LOG->Warn("Duplicated stats provider registration, statsProviderType=" + EnumName(providerType));
    }
    // `Init` comes before the map is touched, so an exception here leaves the map as it was.
    statsProvider->Init();
    _statsProviders.Set(providerType, statsProvider);
}

std::vector<Ref<IStatsProvider>> StatsManager::GetStatsProviders(StatsEventType eventType) const {
    const auto route = STATS_EVENTS.find(eventType);
    if (route == STATS_EVENTS.end()) {
        LOG->Warn("Stats events doesn't contains eventType=" + EnumName(eventType));
        return {};
    }
    std::vector<Ref<IStatsProvider>> providers;
    // The walk goes over the map and not over the row, because the row is a sorted set and would
    // give the order of the enum.
    for (const auto& [type, provider] : _statsProviders) {
        if (route->second.contains(type)) {
            providers.push_back(provider);
        }
    }
    return providers;
}

void StatsManager::Log(StatsEventType eventType, OrderedMap<QString, std::any> parameters) const {
    const StatsEventModel model{eventType, std::move(parameters)};
    for (const Ref<IStatsProvider>& provider : GetStatsProviders(eventType)) {
        // The try block sits inside the loop, so that after a throw the next provider still gets
        // the same model.
        try {
            provider->LogEvent(model);
        } catch (...) {
            LOG->Warn("Exception was throwed during logging event, modelType=" + EnumName(eventType),
                      std::current_exception());
        }
    }
}

} // namespace Taleon
