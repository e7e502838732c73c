#pragma once

#include "platform/base/Enums.h"
#include "platform/base/OrderedMap.h"

#include <any>

namespace Taleon {

/// The member names are sent to analytics services, in lower case.
enum class StatsEventType {
    PAYMENT,
    PURCHASE,
    CHOICE,
    SPENT_TIME,
    START_AD,
    REWARD_AD,
    FAIL_AD,
    REQUEST_AD,
    SHOWN_AD,
    DEVICE_INFO,
    NOTIFICATION_CLICK,
    OFFER_SHOW,
    OFFER_CLICK,
    UI_CLICK,
    AD_ID,
    FB_PURCHASE,
    LEVEL_ACHIEVED,
    TUTORIAL_COMPLETE,
    SPENT_DIAMONDS,
    STORY_LOAD,
    READ_EPISODE,
    REVENUE_AD,
    LOADING_STEPS
};
ENUM_TABLE(StatsEventType, PAYMENT, PURCHASE, CHOICE, SPENT_TIME, START_AD, REWARD_AD, FAIL_AD, REQUEST_AD, SHOWN_AD,
           DEVICE_INFO, NOTIFICATION_CLICK, OFFER_SHOW, OFFER_CLICK, UI_CLICK, AD_ID, FB_PURCHASE, LEVEL_ACHIEVED,
           TUTORIAL_COMPLETE, SPENT_DIAMONDS, STORY_LOAD, READ_EPISODE, REVENUE_AD, LOADING_STEPS)

enum class StatsProviderType { TANDRIX, APPSFLAYER, FACEBOOK, YANDEX, FIREBASE };
ENUM_TABLE(StatsProviderType, TANDRIX, APPSFLAYER, FACEBOOK, YANDEX, FIREBASE)

/// The parameter keys of a `StatsEventModel`.
namespace StatsFields {
constexpr auto AD_ID = "adId";
constexpr auto AD_INFO = "adInfo";
constexpr auto AD_NETWORK = "adNetwork";
constexpr auto AD_NETWORK_PLACEMENT = "adNetworkPlacement";
constexpr auto AD_PLACEMENT_ID = "adPlacementId";
constexpr auto AD_PRECISION = "adPrecision";
constexpr auto AD_REWARD = "adReward";
constexpr auto AD_TYPE = "adType";
constexpr auto AD_UNIT_ID = "adUnitId";
constexpr auto AD_UNIT_NAME = "adUnitName";
constexpr auto AMOUNT = "amount";
constexpr auto BOOK_ID = "bookId";
constexpr auto CHAPTER_ID = "chapterId";
constexpr auto CHOICE = "choice";
constexpr auto CHOICE_OPTION = "choiceOption";
constexpr auto CONTENT = "content";
constexpr auto COUNT_DIAMONDS = "countDiamonds";
constexpr auto CURRENCY = "currency";
constexpr auto DEVICE_INFO = "deviceInfo";
constexpr auto EPISODE = "episode";
constexpr auto LEVEL = "level";
constexpr auto NOTIFICATION_TYPE = "notificationType";
constexpr auto OFFER_ID = "offerId";
constexpr auto OFFER_NAME = "offerName";
constexpr auto OFFER_TYPE = "offerType";
constexpr auto PARAMETERS = "parameters";
constexpr auto PRICE = "price";
constexpr auto PRICE_STRING = "priceString";
constexpr auto PRODUCT = "product";
constexpr auto PRODUCT_TYPE = "productType";
constexpr auto STEP_ID = "stepId";
constexpr auto STORE_ID = "storeId";
constexpr auto TARGET = "target";
constexpr auto TIME = "time";
constexpr auto TRANSACTION_ID = "transactionId";
constexpr auto UI_BUTTON = "uiButton";
constexpr auto UI_PLACE = "uiPlace";
} // namespace StatsFields

/// One analytics event with its named parameters, as the providers read it.
struct StatsEventModel {
    StatsEventType EventType = StatsEventType::PAYMENT;
    OrderedMap<QString, std::any> Params;

    /// Throws `KeyNotFoundException` for a missing parameter, `InvalidCastException` for one of another type.
    template <class T>
    T Require(const QString& key) const {
        if (const T* value = std::any_cast<T>(&RequireAny(key))) {
            return *value;
        }
        throw InvalidCastException("The stats parameter '" + key + "' is of another type");
    }

    const std::any& RequireAny(const QString& key) const;
};

/// The loading-funnel step that a start-up task reports, by task name.
namespace FilterSettings {

const QHash<QString, QString>& StartEvents();
const QHash<QString, QString>& CompleteEvents();

} // namespace FilterSettings
} // namespace Taleon
