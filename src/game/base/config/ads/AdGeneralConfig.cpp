/*
 * Answers questions about ads from one configuration section, in two ways. The switches and plain
 * limits are looked up in the kept tree at each call, while the ad counts by level are parsed
 * once, at construction, into sorted lists. The lookup by level relies on that order.
 */
#include "game/base/config/ads/AdGeneralConfig.h"

#include "core/config/Configuration.h"

namespace Taleon {

AdBlockConfig::AdBlockConfig(const Ref<Configuration>& externalRoot) {
    if (!externalRoot) {
        return;
    }
    for (const auto& block : externalRoot->GetList<Ref<Configuration>>("block")) {
        // A block without a name could not be asked for, so it is skipped. Blocks that share a
        // name add their steps to one list.
        const QString name = block->GetString("name");
        if (name.isEmpty()) {
            continue;
        }
        for (const auto& level : block->GetList<Ref<Configuration>>("level")) {
            _items[name].push_back({.MinLevel = level->GetInt("minLevel"), .AdCount = level->GetInt("adCount")});
        }
    }
    // GetAdCount takes the last step that fits, so the steps must ascend. The sort is stable: of
    // two steps with the same level, the one later in the configuration wins.
    for (std::vector<AdBlockItem>& items : _items) {
        std::ranges::stable_sort(items, {}, &AdBlockItem::MinLevel);
    }
}

int AdBlockConfig::GetAdCount(const QString& type, int level) const {
    int count = 0;
    // With steps 1 -> 2 ads and 10 -> 5 ads, level 4 stops at 2, and level 12 passes both and ends
    // with 5. An unknown place yields an empty list and adds no entry.
    for (const AdBlockItem& item : _items.value(type)) {
        if (level >= item.MinLevel) {
            count = item.AdCount;
        }
    }
    return count;
}

// The blocks are read through `_root`, not through the parameter, which may be null. This needs
// `_root` to stay declared before `_adBlockConfig`, since members are initialized in that order.
AdGeneralConfig::AdGeneralConfig(const Ref<Configuration>& root)
    : _root(root ? root : New<Configuration>()), _adBlockConfig(_root->GetConfiguration("blocks")) {}

bool AdGeneralConfig::IsFake() const {
    return _root->GetBoolean("fakeAd", true);
}

int AdGeneralConfig::MinChapter() const {
    return _root->GetInt("minChapter", 2);
}

int AdGeneralConfig::CooldownInMin() const {
    return _root->GetInt("cooldownInMin");
}

bool AdGeneralConfig::AdBannerBeforeChapter() const {
    return _root->GetBoolean("adBannerBeforeChapter");
}

bool AdGeneralConfig::AdBannerBeforeAdInstruction() const {
    return _root->GetBoolean("adBannerBeforeAdInstruction");
}

bool AdGeneralConfig::ShowChapterDoubleAward() const {
    return _root->GetBoolean("showChapterDoubleAward");
}

bool AdGeneralConfig::IsAppLovinRewardedEnabled() const {
    return _root->GetBoolean("applovinRewardedEnabled", true);
}

bool AdGeneralConfig::IsAppLovinInterstitialEnabled() const {
    return _root->GetBoolean("applovinInterstitialEnabled", true);
}

bool AdGeneralConfig::IsAdDiamondTimerEnabled() const {
    return _root->GetBoolean("adDiamondTimerEnabled", true);
}

int AdGeneralConfig::GetAdCountInChapter(int level) const {
    return _adBlockConfig.GetAdCount("chapter", level);
}

} // namespace Taleon
