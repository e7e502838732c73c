#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// Values of `AdInfo::Type`: why an ad is shown.
namespace AdReasonType {
constexpr auto STORY_LOADING = "storyLoading";
constexpr auto STORY = "story";
constexpr auto STORY_FINISH = "storyFinish";
constexpr auto DAILY_GIFT = "dailyGift";
constexpr auto FREE_DIAMONDS = "freeDiamonds";
} // namespace AdReasonType

/// Values of `AdContext::AdType`.
namespace AdTypeConstants {
constexpr auto REWARDED = "rewardedVideo";
constexpr auto REWARDED_DUMMY = "rewardedDummy";
constexpr auto INTERSTITIAL = "page";
constexpr auto INTERSTITIAL_DUMMY = "pageDummy";
} // namespace AdTypeConstants

/// Values of `AdInfo::Platform`.
namespace AdPlatform {
constexpr auto APPLOVIN = "appLovin";
constexpr auto AD_MOB = "adMob";
constexpr auto DUMMY = "dummy";
} // namespace AdPlatform

enum class AdType { UNKNOWN, REWARDED, INTERSTITIAL, BANNER };
ENUM_TABLE(AdType, UNKNOWN, REWARDED, INTERSTITIAL, BANNER)

enum class AdDiamondType {
    REWARDED,
    REWARDED_DUMMY,
    REWARDED_TIMER,
    INTERSTITAL,
    INTERSTITIAL_DUMMY,
    INTERSTITIAL_TIMER
};
ENUM_TABLE(AdDiamondType, REWARDED, REWARDED_DUMMY, REWARDED_TIMER, INTERSTITAL, INTERSTITIAL_DUMMY, INTERSTITIAL_TIMER)

/// Where and why an ad is shown. One object travels through a whole flow; the ad service fills in platform and id.
struct AdInfo {
    QString Type;
    QString Platform;
    QString AdId;
    std::optional<int> BookId;
    std::optional<QString> BookKey;
    std::optional<int> ChapterId;
    std::optional<int> ChapterIndex;

    static constexpr auto FIELDS = Fields(FIELD(Type), FIELD(Platform), FIELD(AdId), FIELD(BookId), FIELD(BookKey),
                                          FIELD(ChapterId), FIELD(ChapterIndex));

    /// A missing `BookKey` is empty in the copy.
    Ref<AdInfo> Clone() const {
        auto copy = New<AdInfo>(*this);
        copy->BookKey = BookKey.value_or("");
        return copy;
    }
};

/// One attempt to show an ad.
struct AdContext {
    Ref<AdInfo> Info;
    int Reward = 0;
    /// The player's id for a real ad; for a dummy ad, the id that the server gave this view.
    int RequestId = 0;
    Taleon::AdDiamondType AdDiamondType = Taleon::AdDiamondType::REWARDED;
    QString AdType;
};

/// What came of asking for an ad. The default value says that nothing happened.
struct AdResult {
    bool IsShowed = false;
    bool CanTakeReward = false;
    Ref<AdContext> Context;
};

/// One paid impression, as the ad provider reports it.
struct AdRevenueInfo {
    double Amount = 0;
    Taleon::AdType AdType = Taleon::AdType::UNKNOWN;
    QString Currency = "USD";
    QString Network;
    QString PlacementId;
    QString NetworkPlacement;
    QString UnitId;
    QString UnitName;
    QString Precision;
};

} // namespace Taleon
