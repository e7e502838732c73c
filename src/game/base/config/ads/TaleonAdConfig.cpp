/*
 * Gathers the settings of three ad providers from dotted keys of the whole tree into one AdConfig.
 * Build runs each reader whichever provider is in use, so a missing AdMob or AppLovin project id
 * stops the build even for a game that shows fake ads. The fake provider has a default id and
 * needs no keys.
 */
#include "game/base/config/ads/TaleonAdConfig.h"

#include "core/config/Configuration.h"

namespace Taleon::TaleonAdConfig {
namespace {

FakeConfig ReadFake(const Configuration& root) {
    return {
        .ProjectId = root.GetString("ad.fake.projectId", "fake"),
        .RewardRequestSuccess = root.GetBoolean("ad.fake.rewardRequestSuccess"),
        .HasPageVideo = root.GetBoolean("ad.fake.hasPageVideo"),
        .HasRewardVideo = root.GetBoolean("ad.fake.hasRewardVideo"),
        .RequestDelay = root.GetInt("ad.fake.requestDelay"),
    };
}

// The device ids arrive as one string: "a,b" gives two entries, and spaces around a comma stay
// part of them.
AdmobConfig ReadAdmob(const Configuration& root) {
    return {
        .ProjectId = root.RequireString("ad.adMob.projectId"),
        .RewardId = root.GetString("ad.adMob.rewardId"),
        .PageId = root.GetString("ad.adMob.pageId"),
        .PreCachePageAd = root.GetBoolean("ad.adMob.preCachePageAd"),
        .TestDeviceIds = root.GetString("ad.adMob.deviceIds").split(','),
        .PublisherFirstPartyId = root.GetBoolean("ad.adMob.publisherFirstPartyId", true),
    };
}

AppLovinConfig ReadAppLovin(const Configuration& root) {
    return {
        .RewardId = root.GetString("ad.appLovin.rewardId"),
        .PageId = root.GetString("ad.appLovin.pageId"),
        .PreCacheAd = root.GetBoolean("ad.appLovin.preCacheAd"),
        .ProjectId = root.RequireString("ad.appLovin.projectId"),
    };
}

} // namespace

// The optionals that are not set here stay empty, so a reader must check for a value first.
AdConfig Build(const Configuration& root) {
    AdConfig config;
    config.FakeConfig = ReadFake(root);
    config.AdmobConfig = ReadAdmob(root);
    config.AppLovinConfig = ReadAppLovin(root);
    return config;
}

} // namespace Taleon::TaleonAdConfig
