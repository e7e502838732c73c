/*
 * Carries transactions between one store and the billing service. Initialize has to succeed before
 * products can be read or bought, because _controller is null until then. Bought, unconfirmed and
 * restored products all pass through ProcessPurchase, which has the server judge the receipt and
 * ends in OnValidateReceiptSuccess or OnValidateReceiptError. Those two alone confirm transactions
 * to the store, and both report to the billing service. A purchase that fails in the store itself
 * is reported through OnPurchaseFailed instead.
 */
#include "game/store/billingclient/BillingStoreListener.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "game/store/billingclient/BillingReceiptValidator.h"
#include "game/store/billingclient/BillingService.h"
#include "platform/json/Json.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<BillingStoreListener>();

// Reads the issuing store from the receipt's JSON. Without a "Store" entry the name is empty, and
// DetectStore goes by the chosen app store.
QString StoreNameOf(const StoreProduct& product) {
    return QString::fromStdString(JsonRules::Parse(product.Receipt).value("Store", ""));
}

} // namespace

BillingStoreListener::BillingStoreListener(BillingService* billing, Ref<BillingReceiptValidator> validator)
    : _billing(billing), _validator(std::move(validator)) {}

Task<> BillingStoreListener::Initialize(Ref<IStore> store, std::vector<ProductDefinition> products) {
    const auto controller = New<StoreController>(store);
    std::vector<Ref<StoreProduct>> unconfirmed;
    try {
        unconfirmed = co_await controller->Initialize(products);
    } catch (const StoreSetupException& failure) {
        // _controller is not set on this path, so Initialized() stays false.
        OnInitializeFailed(failure);
        co_return;
    }
    LOG->Info("Billing initialized");
    // Set only once the store has started, because Initialized() tests it, and before the loop
    // below, because validation ends in calls on it.
    _controller = controller;
    store->PurchaseDeferred.Subscribe(this,
                                      [](const QString& productId) { LOG->Info("Purchase deferred: " + productId); });
    // These were delivered earlier but never confirmed, so they are validated again. Nothing waits
    // for them here, and start-up does not depend on the server's answer.
    for (const auto& product : unconfirmed) {
        ProcessPurchase(product).Forget();
    }
    _billing->InitializeComplete(BillingInitializeReason::OK);
}

void BillingStoreListener::OnInitializeFailed(const StoreSetupException& failure) {
    // Capturing by reference holds because the lambda is called only before this method returns.
    const auto report = [&](const QString& cause, BillingInitializeReason reason) {
        LOG->Info("Billing initialize FAIL. " + cause + " message: " + failure.Message());
        _billing->InitializeComplete(reason);
    };
    switch (failure.Reason) {
        using enum InitializationFailureReason;
    case PURCHASING_UNAVAILABLE: return report("Billing disabled!", BillingInitializeReason::PURCHASING_UNAVAILABLE);
    case NO_PRODUCTS_AVAILABLE:
        return report("No products available for purchase!", BillingInitializeReason::NO_PRODUCTS_AVAILABLE);
    case APP_NOT_KNOWN: return report("Code AppNotKnown", BillingInitializeReason::APP_NOT_KNOWN);
    case SERVICE_DISCONNECTED:
        LOG->Info("Unable to connect to the Google Play Billing service. User may not have a Google account on their "
                  "device.");
        return _billing->Dispatch(BillingInitializedEvent(BillingInitializeReason::SERVICE_DISCONNECTED));
    case UNKNOWN:
        LOG->Error(QString("Billing initialize FAIL. Unhandled code=%1 message: %2")
                       .arg(EnumName(failure.Reason), failure.Message()));
        return _billing->InitializeComplete(BillingInitializeReason::UNKNOWN);
    }
}

// Takes the product by value, since the coroutine can outlive the caller's reference and still
// needs it in the catch block.
Task<> BillingStoreListener::InitiatePurchase(Ref<StoreProduct> product) {
    try {
        const Ref<StoreProduct> bought = co_await _controller->Purchase(product);
        // Comes before the id check, because whatever the store delivered must be validated. If
        // "coins" was ordered and "gems" arrived, the waiting "coins" purchase fails at once,
        // while "gems", once accepted, is announced as Restored.
        ProcessPurchase(bought).Forget();
        if (bought->Definition.Id != product->Definition.Id) {
            throw StorePurchaseException(PurchaseFailureReason::UNKNOWN,
                                         "The store delivered " + bought->Definition.Id);
        }
    } catch (const StorePurchaseException& failure) {
        OnPurchaseFailed(*product, failure);
    }
}

void BillingStoreListener::OnPurchaseFailed(const StoreProduct& product, const StorePurchaseException& failure) {
    const QString productId = product.Definition.Id;
    const QString reason = StringExtension::UnderscoreToCamelCase(EnumName(failure.Reason));
    // Both texts go into one arg call, so a "%1" inside the store's message is not replaced by
    // mistake.
    BillingPurchaseException outcome(
        QString("Purchase failed: failureReason=%1, message=%2").arg(reason, failure.Message()));
    // The fake store reports its cancel button as an unavailable store.
    outcome.Canceled = failure.Reason == PurchaseFailureReason::USER_CANCELLED ||
                       (failure.Reason == PurchaseFailureReason::PURCHASING_UNAVAILABLE && _billing->IsFakeUi());
    outcome.Declined = failure.Reason == PurchaseFailureReason::PAYMENT_DECLINED;
    if (outcome.Canceled) {
        LOG->Info("Purchase cancelled by user: " + productId);
    } else {
        LOG->Warn(LogRecord::Create("Purchase failed: id=" + productId + " product=(" + product.Metadata.AsText() + ")")
                      .Tag("PaymentError", "true")
                      .Tag("ErrorPaymentType", productId));
    }
    _billing->PurchaseFailed(productId, outcome);
}

Task<> BillingStoreListener::ProcessPurchase(Ref<StoreProduct> product) {
    LOG->Info("Process purchase: " + product->Definition.Id + " with transaction " + product->Transaction.Id);
    BillingValidationResult result;
    try {
        // Reading the store name and detecting the store belong inside the try block: a failure
        // there must also reach the billing service, or the buyer would wait forever.
        result = co_await _validator->Validate(product, _billing->DetectStore(StoreNameOf(*product)));
    } catch (...) {
        OnValidateReceiptError(*product, std::current_exception());
        co_return;
    }
    OnValidateReceiptSuccess(product, result);
}

void BillingStoreListener::OnValidateReceiptSuccess(const Ref<StoreProduct>& product,
                                                    const BillingValidationResult& result) {
    LOG->Info(QString("Validate completed for receipt, product=%1, status=%2")
                  .arg(result.ProductId, EnumName(result.ValidationStatus)));
    // Confirmed before the service is told, so the transaction is already finished when handlers
    // of the purchase event run. This includes ALREADY_SUCCESS, where the server had credited the
    // receipt but the store still held it open.
    _controller->ConfirmPendingPurchase(*product);
    _billing->PurchaseSuccess(product, result.ValidationStatus == ReceiptValidationStatus::ALREADY_SUCCESS);
}

void BillingStoreListener::OnValidateReceiptError(const StoreProduct& product, const std::exception_ptr& failure) {
    LOG->Info("Validate receipt error=" + DescribeException(failure));
    // Null when the request itself failed, so a network error is not taken for a cancellation.
    const auto* verdict = ExceptionAs<ServerReceiptValidateException>(failure);
    BillingPurchaseException outcome(ExceptionMessage(failure), failure);
    outcome.Canceled = verdict && (verdict->Status == ReceiptValidationStatus::CANCELLED ||
                                   verdict->Status == ReceiptValidationStatus::ALREADY_CANCELLED);
    // A cancelled transaction is settled and can be closed. After ERROR, PENDING or a failed
    // request it stays unconfirmed, which leaves the store free to deliver it again.
    if (outcome.Canceled) {
        _controller->ConfirmPendingPurchase(product);
    }
    _billing->PurchaseFailed(product.Definition.Id, outcome);
}

Task<bool> BillingStoreListener::RestoreTransaction() {
    const auto restored = co_await _controller->RestoreTransactions();
    if (restored) {
        for (const auto& product : *restored) {
            ProcessPurchase(product).Forget();
        }
    }
    // No value means that the store could not restore. An empty list still counts as success.
    co_return restored.has_value();
}

} // namespace Taleon
