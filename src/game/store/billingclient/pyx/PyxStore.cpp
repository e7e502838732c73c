/*
 * Adapts the web payment endpoint to the store interface: catalogue entries become product
 * descriptions, and receipts become store transactions. Loading the catalogue also reads the open
 * receipts, so an unfinished payment travels with its product. A purchase first looks for a paid
 * open receipt and opens the payment page only when it finds none. Failures of these two leave as
 * store exceptions, while finishing runs in the background and only logs its own. Nothing about
 * receipts is kept here, so the server is asked each time.
 */
#include "game/store/billingclient/pyx/PyxStore.h"

#include "core/logging/LoggerFactory.h"
#include "game/store/billingclient/pyx/PyxEndpoint.h"
#include "platform/async/Promise.h"
#include "platform/json/Json.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<PyxStore>();

// A value outside the listed types gives nothing, which lets the caller skip that one product and
// keep the rest.
std::optional<StoreProductKind> FromStoreProduct(StoreProductType type) {
    switch (type) {
    case StoreProductType::CONSUMABLE: return StoreProductKind::CONSUMABLE;
    case StoreProductType::NON_CONSUMABLE: return StoreProductKind::NON_CONSUMABLE;
    case StoreProductType::SUBSCRIPTION: return StoreProductKind::SUBSCRIPTION;
    }
    return std::nullopt;
}

// The whole receipt goes along as JSON text. PurchaseId becomes the transaction's Id, which
// FinishTransaction later sends back to name the payment.
StoreTransaction TransactionOf(const PurchaseReceiptDto& receipt) {
    return {receipt.ProductId, receipt.PurchaseId, JsonRules::ToText(receipt)};
}

// Inactive products are left out silently, those of an unknown type with an error in the log.
// Three products, one of them inactive and one of an unknown type, give a list of one.
std::vector<ProductDescription> DescribeProducts(const std::vector<StoreProductDto>& products,
                                                 const std::vector<PurchaseReceiptDto>& receipts) {
    std::vector<ProductDescription> described;
    for (const StoreProductDto& product : products) {
        if (!product.Active) {
            continue;
        }
        const auto kind = FromStoreProduct(product.ProductType);
        if (!kind) {
            LOG->Error("error configure description for product=" + product.ProductId + ", product skipped!");
            continue;
        }
        // Matching is by product id, and the first receipt found is taken; a product without one
        // is described with no transaction.
        const auto open = std::ranges::find(receipts, product.ProductId, &PurchaseReceiptDto::ProductId);
        described.push_back(
            {{product.ProductId, *kind},
             {product.Name, product.Description, product.Price, product.CurrencyCode, product.LocalizedPrice},
             open == receipts.end() ? std::nullopt : std::optional(TransactionOf(*open))});
    }
    return described;
}

// Expects the reason of a receipt that was not paid. A reason without a case of its own becomes
// UNKNOWN, with its name kept in the message.
StorePurchaseException FailureOf(PurchaseFailureReasonDto reason) {
    using enum PurchaseFailureReason;
    using Dto = PurchaseFailureReasonDto;
    switch (reason) {
    case Dto::PURCHASING_UNAVAILABLE:
        return StorePurchaseException(EXISTING_PURCHASE_PENDING, "Purchasing may be disabled in security settings");
    case Dto::EXISTING_PURCHASE_PENDING:
        return StorePurchaseException(EXISTING_PURCHASE_PENDING, "Another purchase is already in progress");
    case Dto::PRODUCT_UNAVAILABLE:
        return StorePurchaseException(PRODUCT_UNAVAILABLE,
                                      "The product was reported unavailable by the purchasing system");
    case Dto::SIGNATURE_INVALID:
        return StorePurchaseException(SIGNATURE_INVALID, "Signature validation of the purchase's receipt failed");
    case Dto::USER_CANCELLED:
        return StorePurchaseException(USER_CANCELLED, "The user opted to cancel rather than proceed with the purchase");
    default: return StorePurchaseException(UNKNOWN, "Unknown failure reason=" + EnumName(reason));
    }
}

} // namespace

void PyxStore::Describe(Injections<PyxStore>& d) {
    d.Inject(&PyxStore::_endpoint);
}

// The wanted definitions go unused: the server's catalogue decides what is listed. Both requests
// must succeed, since a failure of either is logged and becomes NO_PRODUCTS_AVAILABLE. An empty
// result is no failure: it gives a warning and an empty list.
Task<std::vector<ProductDescription>> PyxStore::RetrieveProducts(std::vector<ProductDefinition>) {
    LOG->Debug("pyx start retrieve products");
    try {
        const auto products = co_await _endpoint->RetrieveProducts();
        const auto described = DescribeProducts(products, co_await _endpoint->LoadActiveReceipts());
        if (described.empty()) {
            LOG->Warn("no pyx products retrieved for buy");
        } else {
            LOG->Debug(QString("pyx products retrieved count=%1").arg(described.size()));
        }
        co_return described;
    } catch (const std::exception& failure) {
        LOG->Error("pyx retrieve products error", failure);
        throw StoreSetupException(InitializationFailureReason::NO_PRODUCTS_AVAILABLE);
    }
}

// A failed read counts as no open receipt, so Purchase goes on to the payment page instead of
// failing here. The IsPaid check keeps an unpaid receipt from being handed over as a finished
// purchase.
Task<std::optional<PurchaseReceiptDto>> PyxStore::FindOpenReceipt(QString productId) {
    try {
        const std::vector<PurchaseReceiptDto> receipts = co_await _endpoint->LoadActiveReceipts();
        if (const auto open = std::ranges::find(receipts, productId, &PurchaseReceiptDto::ProductId);
            open != receipts.end() && open->IsPaid()) {
            co_return *open;
        }
    } catch (const std::exception& failure) {
        LOG->Warn("pyx open receipts unknown before a purchase", failure);
    }
    co_return std::nullopt;
}

Task<StoreTransaction> PyxStore::Purchase(ProductDefinition product) {
    // A payment whose page lost its answer is still open on the server: it is handed over, not charged again.
    if (const std::optional<PurchaseReceiptDto> open = co_await FindOpenReceipt(product.Id)) {
        LOG->Info("pyx hands over the open receipt of product=" + product.Id);
        co_return TransactionOf(*open);
    }
    PurchaseReceiptDto receipt;
    // Whatever the endpoint throws, such as for a page message that is no receipt, leaves as one
    // exception type with the reason UNKNOWN and the original text.
    try {
        receipt = co_await _endpoint->Purchase(product.Id);
    } catch (...) {
        throw StorePurchaseException(PurchaseFailureReason::UNKNOWN, ExceptionMessage(std::current_exception()));
    }
    // Closing the page throws nothing in the endpoint: it arrives here as an unpaid receipt, and
    // its reason selects the exception.
    if (!receipt.IsPaid()) {
        throw FailureOf(receipt.FailureReason);
    }
    co_return TransactionOf(receipt);
}

// Returns without waiting for the server. A failure of the request is only logged, so the caller
// does not learn of it.
void PyxStore::FinishTransaction(const StoreTransaction& transaction) {
    Promise<>(_endpoint->FinishTransaction(transaction.ProductId, transaction.Id))
        .Catch([](const std::exception_ptr& failure) { LOG->Error("Finish transaction error", failure); });
}

} // namespace Taleon
