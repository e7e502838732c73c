/*
 * Talks to the web store, partly by API requests and partly through a payment page in the in-app
 * browser. Configure must run first, because the other calls build on the address and ids it
 * stores. Purchase opens the page and waits for its message or its closing, and FinishTransaction
 * later reports the receipt as completed. Loading receipts and completing them need the player's
 * token, which SignedIn adds.
 */
#include "game/store/billingclient/pyx/PyxEndpoint.h"

#include "core/api/ApiClient.h"
#include "core/logging/LoggerFactory.h"
#include "core/services/InAppWebBrowserService.h"
#include "core/webapi/ApiClient.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<PyxEndpoint>();

constexpr int RETRY_COUNT = 3;

// Switches off the client's own authorisation, so a request that needs a token has to go through
// SignedIn.
auto Call(const QString& path) {
    return WebApi::ApiRequest::Create(path).IgnoreAuth(true).MaxRetryCount(RETRY_COUNT);
}

PurchaseReceiptDto ReadReceipt(const QString& message) {
    try {
        const auto receipt = JsonRules::FromText<PurchaseReceiptDto>(message);
        // The default status is success, so any object would pass for a payment.
        if (receipt.IsPaid() && (receipt.PurchaseId.isEmpty() || receipt.ProductId.isEmpty())) {
            // Caught just below, so an incomplete receipt gives callers the same error as
            // unreadable text. An unpaid receipt may lack both ids and still passes.
            throw JsonException("The receipt names no purchase or no product");
        }
        LOG->Debug("Parsed receipt=" + receipt.PurchaseId);
        return receipt;
    } catch (const JsonException&) {
        // The parser's message quotes the text, which must stay out of the log.
        LOG->Error("Error parse receipt");
        throw JsonException("The payment page sent no receipt");
    }
}

} // namespace

void PyxEndpoint::Describe(Injections<PyxEndpoint>& d) {
    d.Inject(&PyxEndpoint::_apiClient, PYX_API_CLIENT);
    d.Inject(&PyxEndpoint::_browser, &PyxEndpoint::_gameApi);
}

void PyxEndpoint::Configure(const QString& apiUrl, const QString& projectId, const QString& currencyCode,
                            const QString& userId) {
    LOG->Debug("configure pyx endpoint with url=" + apiUrl + " projectid=" + projectId);
    _apiClient->Init(apiUrl);
    _apiUrl = apiUrl;
    _projectId = projectId;
    _currencyCode = currencyCode;
    _userId = userId;
}

Task<std::vector<StoreProductDto>> PyxEndpoint::RetrieveProducts() {
    return _apiClient->Request<std::vector<StoreProductDto>>(
        Call("retrieveProducts").AddParam("projectId", _projectId).AddParam("currencyCode", _currencyCode).Build());
}

Task<Ref<WebApi::ApiRequest>> PyxEndpoint::SignedIn(Ref<WebApi::ApiRequest> request) {
    // Asked for anew on each request, so that a token kept from earlier is not sent after it has
    // expired.
    request->Headers.Set("Authorization", "Bearer " + co_await _gameApi->FreshAccessToken());
    co_return request;
}

Task<std::vector<PurchaseReceiptDto>> PyxEndpoint::LoadActiveReceipts() {
    const Ref<WebApi::ApiRequest> request = co_await SignedIn(
        Call("loadActiveReceipts").AddParam("projectId", _projectId).AddParam("userId", _userId).Build());
    co_return co_await _apiClient->Request<std::vector<PurchaseReceiptDto>>(request);
}

Task<PurchaseReceiptDto> PyxEndpoint::Purchase(QString productId) {
    LOG->Debug("Purchase product=" + productId);
    const QByteArray query =
        Http::EncodeForm({{"projectId", _projectId}, {"productId", productId}, {"userId", _userId}});
    // Both callbacks share this source, and the first to fire decides. If the page sends its
    // message and then closes, TrySetResult ignores the second result and the receipt is kept.
    const TaskSource<std::optional<QString>> page;
    _browser->OpenUrl(
        _apiUrl + "/purchase/?" + query, [page](const QString& message) { page.TrySetResult(message); },
        [page] { page.TrySetResult(std::nullopt); });

    if (const std::optional<QString> message = co_await page.GetTask()) {
        co_return ReadReceipt(*message);
    }
    LOG->Debug("Purchase call close browser");
    // Closing the page gives an ordinary receipt with FAIL, not an exception, so callers must
    // check IsPaid() before they treat the product as bought.
    co_return PurchaseReceiptDto{{}, productId, PurchaseStatus::FAIL, PurchaseFailureReasonDto::USER_CANCELLED};
}

Task<> PyxEndpoint::FinishTransaction(QString productId, QString transactionId) {
    LOG->Debug("PyxEndpoint.FinishTransaction receiptId=" + transactionId + ", productId=" + productId + " to " +
               _apiUrl + "/completeReceipt");
    const Ref<WebApi::ApiRequest> request = co_await SignedIn(
        Call("completeReceipt").AddParam("receiptId", transactionId).AddParam("productId", productId).Build());
    // Awaited so that a failed request reaches the caller, who would otherwise take the receipt
    // for completed.
    co_await _apiClient->Request(request);
}

} // namespace Taleon
