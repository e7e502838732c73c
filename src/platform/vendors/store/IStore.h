#pragma once

#include "platform/async/Task.h"
#include "platform/base/Enums.h"
#include "platform/base/Event.h"
#include "platform/base/Numbers.h"

namespace Taleon {

enum class StoreProductKind { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

struct ProductDefinition {
    QString Id;
    StoreProductKind Kind = StoreProductKind::CONSUMABLE;
};

struct ProductMetadata {
    QString Title;
    QString Description;
    QString PriceText;
    QString IsoCurrencyCode;
    Decimal Price;

    /// For log lines.
    QString AsText() const {
        return QString("Title=%1, Description=%2, Price=%3, Currency=%4")
            .arg(Title, Description, PriceText, IsoCurrencyCode);
    }
};

/// A payment. It stays open, and comes back at every start, until it is finished.
struct StoreTransaction {
    QString ProductId;
    QString Id;
    /// The store's own proof of payment.
    QString Payload;
};

/// What a store says about a product that it sells.
struct ProductDescription {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    std::optional<StoreTransaction> OpenTransaction;
};

enum class InitializationFailureReason {
    PURCHASING_UNAVAILABLE,
    NO_PRODUCTS_AVAILABLE,
    APP_NOT_KNOWN,
    SERVICE_DISCONNECTED,
    UNKNOWN
};
ENUM_TABLE(InitializationFailureReason, PURCHASING_UNAVAILABLE, NO_PRODUCTS_AVAILABLE, APP_NOT_KNOWN,
           SERVICE_DISCONNECTED, UNKNOWN)

enum class PurchaseFailureReason {
    PURCHASING_UNAVAILABLE,
    EXISTING_PURCHASE_PENDING,
    PRODUCT_UNAVAILABLE,
    SIGNATURE_INVALID,
    USER_CANCELLED,
    PAYMENT_DECLINED,
    UNKNOWN
};
ENUM_TABLE(PurchaseFailureReason, PURCHASING_UNAVAILABLE, EXISTING_PURCHASE_PENDING, PRODUCT_UNAVAILABLE,
           SIGNATURE_INVALID, USER_CANCELLED, PAYMENT_DECLINED, UNKNOWN)

template <class Why>
class StoreFailure : public Exception {
public:
    explicit StoreFailure(Why reason, QString message = {}) : Exception(std::move(message)), Reason(reason) {}

    Why Reason;
};

using StoreSetupException = StoreFailure<InitializationFailureReason>;
using StorePurchaseException = StoreFailure<PurchaseFailureReason>;

/// A place that takes real money: an app store, or a store of the game's own.
class IStore {
public:
    virtual ~IStore() = default;

    /// Receipts carry it.
    virtual QString Name() const = 0;
    /// Fails with StoreSetupException.
    virtual Task<std::vector<ProductDescription>> RetrieveProducts(std::vector<ProductDefinition> wanted) = 0;
    /// Fails with StorePurchaseException.
    virtual Task<StoreTransaction> Purchase(ProductDefinition product) = 0;
    virtual void FinishTransaction(const StoreTransaction& transaction) = 0;
    /// The transactions to deliver again; nothing when the store cannot restore.
    virtual Task<std::optional<std::vector<StoreTransaction>>> RestoreTransactions() { return {}; }

    /// The purchase of this product waits for somebody's approval and will end later.
    Event<QString> PurchaseDeferred;
};

} // namespace Taleon
