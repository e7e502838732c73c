#pragma once

#include "core/device/DeviceInfo.h"
#include "core/stats/AdRecords.h"
#include "core/stats/BillingProductType.h"
#include "platform/json/Json.h"

// The messages that features publish on the bus for analytics. Each names its topics.
namespace Taleon {

struct BillingProductModel;
struct ChoiceModel;
struct ChoiceOptionModel;

/// A step of an ad flow. `LOG_ID`, `SHOWN` and `EX` carry an empty message; only `REWARD` has a reward.
struct AdShowEvent {
    static constexpr auto FAIL = "adFail";
    static constexpr auto START = "adStart";
    static constexpr auto REQUEST = "adRequest";
    static constexpr auto REWARD = "adReward";
    static constexpr auto LOG_ID = "adLogId";
    static constexpr auto SHOWN = "adShown";
    static constexpr auto EX = "adShownEx";

    QString Type;
    Ref<Taleon::AdInfo> AdInfo;
    std::optional<int> Reward;
};

struct AdRevenueEvent {
    static constexpr auto RECEIVED = "adRevenueReceived";

    AdRevenueInfo RevenueInfo;
};

struct ChoiceEvent {
    static constexpr auto SUCCESS = "choiceSuccess";

    int BookId = 0;
    int ChapterId = 0;
    Ref<Taleon::ChoiceModel> ChoiceModel;
    Ref<Taleon::ChoiceOptionModel> ChoiceOptionModel;
    /// The player's balance at that moment.
    int CountDiamonds = 0;
};

struct DeviceInfoEvent {
    static constexpr auto INIT = "deviceInfoInit";

    Taleon::DeviceInfo DeviceInfo;
};

struct FBPurchaseEvent {
    static constexpr auto PURCHASE = "facebookPurchace";

    float Price = 0;
    QString CurrencyCode;
    OrderedMap<QString, JsonValue> Parameters;
};

/// A start-up task, by name, has begun or ended.
struct FilterEvent {
    static constexpr auto STARTED = "filterStarted";
    static constexpr auto COMPLETED = "filterCompleted";

    QString FilterName;
};

struct LevelAchievedEvent {
    static constexpr auto ACHIEVED = "levelAchieved";

    int Level = 0;
};

struct NotificationEvent {
    static constexpr auto CLICK = "notificationClick";

    int Type = 0;
};

struct OfferEvent {
    static constexpr auto SHOW = "offerShow";
    static constexpr auto CLICK = "offerClick";

    QString OfferId;
    QString Target;
    QString OfferType;
    QString OfferName;
};

struct PaymentEvent {
    static constexpr auto SUCCESS = "paymentSuccess";
    static constexpr auto FAILED = "paymentFailed";
    static constexpr auto CANCELLED = "paymentCancelled";

    QString ProductId;
    BillingProductType ProductType = BillingProductType::CONSUMABLE;
    Ref<Taleon::BillingProductModel> BillingProductModel;
};

/// Diamonds that were bought with real money have been spent.
struct SpentRealDiamondsEvent {
    static constexpr auto INFO = "spentRealDiamondsInfo";

    int Amount = 0;
};

struct SpentTimeEvent {
    static constexpr auto INFO = "spentTimeInfo";
};

struct StoryLoadEvent {
    static constexpr auto LOAD_TIME = "storyLoadTime";

    int BookId = 0;
    int ChapterId = 0;
    /// In whole seconds.
    int LoadTime = 0;
};

struct TutorialEvent {
    static constexpr auto COMPLETE = "tutorialComplete";
};

/// A button was tapped. `Book` and `Episode` are 0 outside a chapter.
struct UiEvent {
    static constexpr auto CLICK = "uiClick";

    QString Place;
    QString Button;
    int Book = 0;
    int Episode = 0;
};

} // namespace Taleon
