/*
 * Turns the game's statistics events into AppsFlyer events. Start waits for the merged
 * configuration, starts the SDK, waits for the player and only then opens the gate that Send
 * checks. Events logged before that moment, or while the service is disabled, are dropped and not
 * queued. Two flags, first read from the player, decide whether a purchase or a finished episode
 * also sends its one-time event.
 */
#include "game/analytics/stats/AppsFlayerProvider.h"

#include "core/logging/LoggerFactory.h"
#include "game/base/config/GameConfig.h"
#include "game/player/service/PlayerService.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

namespace {

namespace Key = StatsFields;

const auto LOG = LoggerFactory::GetLogger("AppsFlyerService");
constexpr auto REWARDED_EVENT_NAME = "rewarded_video";
constexpr auto INTERSTITIAL_EVENT_NAME = "interstitial_banner";
constexpr auto READ_FIRST_EPISODE = "af_tutorial_completion";
constexpr auto READ_EPISODE = "af_level_completion";
constexpr auto FIRST_PURCHASE_EVENT_NAME = "first_iap";
constexpr auto PURCHASE_EVENT_NAME = "af_purchase";

// Log text only: two entries give "[a:1,b:2]", and an empty map gives an empty string, not "[]".
QString DictToString(const TextMap& map) {
    QStringList entries;
    for (const auto& [key, value] : map) {
        entries.append(key + ':' + value);
    }
    return map.IsEmpty() ? QString() : '[' + entries.join(',') + ']';
}

void OnConversionDataSuccess(const QString& data) {
    LOG->Debug("onConversionDataSuccess " + data);
}

} // namespace

void AppsFlayerProvider::Describe(Injections<AppsFlayerProvider>& d) {
    d.Inject(&AppsFlayerProvider::_playerService, &AppsFlayerProvider::_gameConfig);
}

Task<> AppsFlayerProvider::Start() {
    // The settings are read after the merge, since they are copied here once and not read again.
    co_await _gameConfig->WaitMerge();
    const AppsFlyerConfig config = _gameConfig->AppsFlyer();
    LOG->Debug(config.Debug ? "Configure AppsFlyerService(config=" + config.ToString() + ")"
                            : "Configure AppsFlyerService(enabled=" + Numbers::ToText(config.Enabled) + ")");
    if (!config.Enabled) {
        co_return;
    }
    AppsFlyerSdk::Start(config.DevKey, config.AppId, config.Debug,
                        config.GetConversationData ? &OnConversionDataSuccess : nullptr);

    // The player may not be loaded yet, and the flags below need it.
    co_await WaitUntil([this] { return bool(_playerService->Player()); });
    _hasFirstPurchase = _playerService->Player()->Donator;
    _hasFirstReadedEpisode = _playerService->Player()->Level != 0;
    // Set last, so that nothing is sent while the two flags still hold their defaults.
    _isSendMonetization = config.SendMonetization;
}

void AppsFlayerProvider::LogEvent(const StatsEventModel& model) {
    const auto text = [&model](const char* key) { return model.Require<QString>(key); };
    switch (model.EventType) {
    case StatsEventType::PURCHASE:
        // The exchange reads the flag and sets it in one step. A player who has never paid sends
        // "first_iap" and "af_purchase" for the first purchase, and just "af_purchase" for the
        // second.
        if (!std::exchange(_hasFirstPurchase, true)) {
            Send(FIRST_PURCHASE_EVENT_NAME);
        }
        return Send(PURCHASE_EVENT_NAME, {{"af_currency", text(Key::CURRENCY)},
                                          {"af_revenue", text(Key::PRICE_STRING)},
                                          {"af_quantity", "1"},
                                          {"TRANSACTION_ID", text(Key::TRANSACTION_ID)},
                                          {"STORE_ID", text(Key::STORE_ID)}});
    case StatsEventType::REWARD_AD: return Send(REWARDED_EVENT_NAME);
    case StatsEventType::SHOWN_AD: return Send(INTERSTITIAL_EVENT_NAME);
    case StatsEventType::READ_EPISODE:
        // Works like the purchase flag: a player at level 0 sends the tutorial event once, ahead
        // of the usual level event.
        if (!std::exchange(_hasFirstReadedEpisode, true)) {
            Send(READ_FIRST_EPISODE);
        }
        return Send(
            READ_EPISODE,
            {{"af_success", "true"}, {"af_level_id", text(Key::EPISODE)}, {"af_level_content", text(Key::CONTENT)}});
    default: WarnUnexpected(*LOG, model);
    }
}

void AppsFlayerProvider::Send(const QString& eventName, const TextMap& parameters) const {
    if (_isSendMonetization) {
        LOG->Debug("log eventName=" + eventName + " with param=" + DictToString(parameters));
        AppsFlyerSdk::SendEvent(eventName, parameters);
    }
}

} // namespace Taleon
