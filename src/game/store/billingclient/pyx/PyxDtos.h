/*
 * Holds the data the game receives from the web store: products for sale, and receipts that tell
 * either of a payment or of the reason there is none.
 */
#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"

namespace Taleon {

enum class StoreProductType { CONSUMABLE = 1, NON_CONSUMABLE = 2, SUBSCRIPTION = 3 };

/// A product of the web store.
struct StoreProductDto {
    QString ProductId;
    // Starts as 0, which matches no enumerator, since the types are numbered from 1.
    StoreProductType ProductType{};
    QString Name;
    QString Description;
    /// For display.
    QString Price;
    QString CurrencyCode;
    Decimal LocalizedPrice;
    bool Active = false;

    // Repeats the members by hand, so keep the two in step.
    static constexpr auto FIELDS = Fields(FIELD(ProductId), FIELD(ProductType), FIELD(Name), FIELD(Description),
                                          FIELD(Price), FIELD(CurrencyCode), FIELD(LocalizedPrice), FIELD(Active));
};

enum class PurchaseStatus { SUCCESS, ALREADY_SUCCESS, FAIL, PENDING };
ENUM_TABLE(PurchaseStatus, SUCCESS, ALREADY_SUCCESS, FAIL, PENDING)

enum class PurchaseFailureReasonDto {
    PURCHASING_UNAVAILABLE,
    EXISTING_PURCHASE_PENDING,
    PRODUCT_UNAVAILABLE,
    SIGNATURE_INVALID,
    USER_CANCELLED,
    UNKNOWN
};
ENUM_TABLE(PurchaseFailureReasonDto, PURCHASING_UNAVAILABLE, EXISTING_PURCHASE_PENDING, PRODUCT_UNAVAILABLE,
           SIGNATURE_INVALID, USER_CANCELLED, UNKNOWN)

/// A receipt of the web store, or its payment page's word on why there is none.
struct PurchaseReceiptDto {
    // PyxEndpoint::Purchase fills these four members by position, so their order matters.
    QString PurchaseId;
    QString ProductId;
    PurchaseStatus Status = PurchaseStatus::SUCCESS;
    // Meaningful only when IsPaid() is false; a paid receipt can still carry this default.
    PurchaseFailureReasonDto FailureReason = PurchaseFailureReasonDto::PURCHASING_UNAVAILABLE;

    // PENDING does not count as paid.
    bool IsPaid() const { return Status == PurchaseStatus::SUCCESS || Status == PurchaseStatus::ALREADY_SUCCESS; }

    static constexpr auto FIELDS = Fields(FIELD(PurchaseId), FIELD(ProductId), FIELD(Status), FIELD(FailureReason));
};

} // namespace Taleon
