#pragma once

#include "core/events/GameEvent.h"
#include "core/stats/BillingProductType.h"
#include "game/store/billingclient/BillingCurrencyType.h"
#include "platform/base/Numbers.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

struct StoreProduct;

enum class BillingStoreType { FAKE, APPLE_APP_STORE, GOOGLE_PLAY, PYX, NONE };
ENUM_TABLE(BillingStoreType, FAKE, APPLE_APP_STORE, GOOGLE_PLAY, PYX, NONE)

namespace BillingStoreTypeExtension {

/// From a name like "googlePlay"; throws ArgumentException for an unknown one.
BillingStoreType ValueOf(const QString& name);
/// "GooglePlay".
QString GetName(BillingStoreType value);

} // namespace BillingStoreTypeExtension

enum class BillingInitializeReason {
    OK,
    UNKNOWN,
    SERVICE_DISCONNECTED,
    APP_NOT_KNOWN,
    PURCHASING_UNAVAILABLE,
    NO_PRODUCTS_AVAILABLE,
    RESTRICTED_ON_DEVICE
};

namespace BillingClientApi {

/// What is sold, and through which stores.
struct BillingConfig {
    OrderedMap<QString, BillingProductType> Products;
    BillingStoreType MainStoreType = BillingStoreType::FAKE;
    /// PYX puts the web store in front of the main store; any other value adds nothing.
    BillingStoreType AdditionalStoreType = BillingStoreType::NONE;

    bool Fake() const { return MainStoreType == BillingStoreType::FAKE; }
};

} // namespace BillingClientApi

/// A product as its store describes it.
struct BillingProductModel {
    QString StoreProductId;
    QString LocalizedTitle;
    QString LocalizedDescription;
    QString ISOCurrencyCode;
    Decimal LocalizedPrice;
    QString LocalizedPriceString;

    BillingCurrencyType CurrencyType() const { return BillingCurrencyTypeExtension::ValueOf(ISOCurrencyCode); }
};

/// The store's start has ended, well or badly.
struct BillingInitializedEvent : GameEvent {
    static constexpr auto INITIALIZED = "BillingInitialized";

    explicit BillingInitializedEvent(BillingInitializeReason reason)
        : GameEvent(INITIALIZED), Initialized(reason == BillingInitializeReason::OK) {}

    bool Initialized;
};

/// The server has accepted a receipt and its transaction is finished.
struct BillingPurchaseEvent : GameEvent {
    static constexpr auto CONFIRMED = "BillingPurchaseConfirmed";

    BillingPurchaseEvent() : GameEvent(CONFIRMED) {}

    QString ProductId;
    Ref<StoreProduct> Product;
    /// The server had credited this receipt before.
    bool AlreadySuccess = false;
    /// Nobody was waiting for it, as with a transaction that the store delivers again at start-up.
    bool Restored = false;
};

/// A purchase that did not go through.
class BillingPurchaseException : public Exception {
public:
    using Exception::Exception;

    /// One that the player gave up, or that never began; nobody is alerted.
    static BillingPurchaseException Cancellation(QString message);
    static bool IsCancellation(const std::exception_ptr& failure);
    /// One that the card's bank turned down: nothing was charged.
    static bool IsDeclined(const std::exception_ptr& failure);

    bool Canceled = false;
    bool Declined = false;
};

} // namespace Taleon
