#pragma once

#include "game/store/billingclient/BillingModels.h"
#include "platform/async/Task.h"

namespace Taleon {

/// The server's verdict on a receipt.
enum class ReceiptValidationStatus {
    CREATED,
    SUCCESS,
    ALREADY_SUCCESS,
    CANCELLED,
    ALREADY_CANCELLED,
    PENDING,
    ERROR,
    INVALID_TRANSACTION_ID
};
ENUM_TABLE(ReceiptValidationStatus, CREATED, SUCCESS, ALREADY_SUCCESS, CANCELLED, ALREADY_CANCELLED, PENDING, ERROR,
           INVALID_TRANSACTION_ID)

/// A store's proof of payment. `Receipt` is a secret: log the ids only.
struct BillingReceipt {
    QString StoreProductId;
    QString Receipt;
    QString TransactionId;
    BillingStoreType StoreType = BillingStoreType::NONE;
};

struct BillingValidationResult {
    QString ProductId;
    ReceiptValidationStatus ValidationStatus = ReceiptValidationStatus::CREATED;
};

/// The server answered, but did not accept the receipt.
class ServerReceiptValidateException : public Exception {
public:
    ServerReceiptValidateException(ReceiptValidationStatus status, QString storeProductId)
        : Exception("Receipt not accepted: " + EnumName(status)),
          Status(status),
          StoreProductId(std::move(storeProductId)) {}

    ReceiptValidationStatus Status;
    QString StoreProductId;
};

/// The server that judges receipts, as the game supplies it.
class IBillingEndpoint {
public:
    virtual ~IBillingEndpoint() = default;
    virtual Task<ReceiptValidationStatus> Validate(BillingReceipt order) = 0;
};

} // namespace Taleon
