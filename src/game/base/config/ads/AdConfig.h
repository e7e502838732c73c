#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

enum class AdProviderType { FAKE, ADMOB, MOPUB, NONE, ENGINE_ADS, CLEVER, GREENGREY, YANDEX, APPLOVIN };
ENUM_TABLE(AdProviderType, FAKE, ADMOB, MOPUB, NONE, ENGINE_ADS, CLEVER, GREENGREY, YANDEX, APPLOVIN)

/// The settings of the test provider.
struct FakeConfig {
    QString ProjectId;
    bool RewardRequestSuccess = false;
    bool HasPageVideo = false;
    bool HasRewardVideo = false;
    /// In milliseconds.
    int RequestDelay = 0;
};

/// The settings of the mediation provider. An empty unit id switches that kind of ad off.
struct AppLovinConfig {
    QString RewardId;
    QString PageId;
    bool PreCacheAd = false;
    QString ProjectId;
};

// The networks below have no provider in the game; their settings only travel inside `AdConfig`.

struct AdmobConfig {
    QString ProjectId;
    QString RewardId;
    QString PageId;
    bool PreCachePageAd = false;
    QStringList TestDeviceIds;
    bool PublisherFirstPartyId = false;
};

struct YandexAdConfig {
    QString ProjectId;
    QString RewardId;
    QString PageId;
    bool PreCachePageAd = false;
    bool UserConsent = false;
};

struct EngineAdsConfig {
    QString GameId;
    QString RewardId;
    QString PageId;
    bool PreCachePageAd = false;
    bool TestMode = false;
};

struct CleverConfig {
    QString ManagerId;
    bool HasReward = false;
    bool HasPage = false;
    bool PreCachePageAd = false;
    bool ServerCheck = false;
    QStringList TestDeviceIds;
    bool FacebookAdvertiserTracking = false;
};

using GreenGreyAdConfig = EngineAdsConfig;

/// The settings of every ad provider; each provider reads only its own.
struct AdConfig {
    std::optional<Taleon::FakeConfig> FakeConfig;
    std::optional<Taleon::AdmobConfig> AdmobConfig;
    std::optional<Taleon::YandexAdConfig> YandexAdConfig;
    std::optional<Taleon::EngineAdsConfig> EngineAdsConfig;
    std::optional<Taleon::CleverConfig> CleverConfig;
    std::optional<Taleon::GreenGreyAdConfig> GreenGreyAdConfig;
    std::optional<Taleon::AppLovinConfig> AppLovinConfig;
};

} // namespace Taleon
