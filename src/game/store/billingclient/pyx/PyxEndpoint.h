#pragma once

#include "core/ioc/Injection.h"
#include "game/store/billingclient/pyx/PyxDtos.h"
#include "platform/async/Task.h"

namespace Taleon {

class ApiClient;
class IInAppWebBrowserService;

namespace WebApi {
class ApiClient;
struct ApiRequest;
} // namespace WebApi

/// The web store's server and its payment page.
class PyxEndpoint : public Object {
public:
    /// The container key of the web store's own API client.
    static constexpr auto PYX_API_CLIENT = "PYX_API_CLIENT";

    static void Describe(Injections<PyxEndpoint>& d);

    void Configure(const QString& apiUrl, const QString& projectId, const QString& currencyCode, const QString& userId);

    Task<std::vector<StoreProductDto>> RetrieveProducts();
    /// The player's receipts that were never completed.
    Task<std::vector<PurchaseReceiptDto>> LoadActiveReceipts();
    /// Opens the payment page; closing it gives a cancelled receipt. Fails when the page's message is no receipt.
    Task<PurchaseReceiptDto> Purchase(QString productId);
    Task<> FinishTransaction(QString productId, QString transactionId);

private:
    /// The player's own receipts are read and completed with the game's token.
    Task<Ref<WebApi::ApiRequest>> SignedIn(Ref<WebApi::ApiRequest> request);

    Ref<WebApi::ApiClient> _apiClient;
    IoCProvider<ApiClient> _gameApi;
    Ref<IInAppWebBrowserService> _browser;
    QString _apiUrl;
    QString _projectId;
    QString _currencyCode;
    QString _userId;
};

} // namespace Taleon
