#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class Configuration;

/// How many ads a place shows to players from `MinLevel` up.
struct AdBlockItem {
    int MinLevel = 0;
    int AdCount = 0;
};

/// The number of ads for each named place, by the player's level.
class AdBlockConfig {
public:
    /// A null tree holds no blocks.
    explicit AdBlockConfig(const Ref<Configuration>& externalRoot);

    /// The count of the highest step that `level` reaches; 0 below the lowest, and for an unknown place.
    int GetAdCount(const QString& type, int level) const;

private:
    /// Each list is sorted by `MinLevel`.
    QHash<QString, std::vector<AdBlockItem>> _items;
};

/// The "adGeneral" section of the configuration: when and where the game shows ads.
class AdGeneralConfig {
public:
    /// A null tree gives every default.
    explicit AdGeneralConfig(const Ref<Configuration>& root);

    bool IsFake() const;
    /// The first chapter index whose loading may show an ad.
    int MinChapter() const;
    int CooldownInMin() const;
    bool AdBannerBeforeChapter() const;
    bool AdBannerBeforeAdInstruction() const;
    bool ShowChapterDoubleAward() const;
    bool IsAppLovinRewardedEnabled() const;
    bool IsAppLovinInterstitialEnabled() const;
    bool IsAdDiamondTimerEnabled() const;
    int GetAdCountInChapter(int level) const;

private:
    Ref<Configuration> _root;
    AdBlockConfig _adBlockConfig;
};

} // namespace Taleon
