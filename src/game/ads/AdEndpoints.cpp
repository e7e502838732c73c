/*
 * Sends the ad requests to the game's server, each with its own retry limits. `AdEndpoint` follows
 * one view by its `viewId` through creation, failure and checking, all under a shared timeout. The
 * other two fetch the ad settings and an id for the game's own ad.
 */
#include "game/ads/AdEndpoints.h"

#include "core/api/ApiClient.h"

namespace Taleon {

namespace {

constexpr int VIEW_TIMEOUT = 18;
constexpr int VIEW_RETRIES = 3;
constexpr int CHECK_RETRIES = 4;
constexpr int CHECK_REPEATS = 7;
constexpr int SETTINGS_RETRIES = 5;

ApiRequest::Builder ViewRequest(const QString& path, int retries) {
    return ApiRequest::Create(path).Timeout(VIEW_TIMEOUT).MaxRetryCount(retries);
}

} // namespace

void AdEndpoint::Describe(Injections<AdEndpoint>& d) {
    d.Inject(&AdEndpoint::_apiClient);
}

Task<> AdEndpoint::Create(QString viewId, QString adId, QString userId, AdType /*adType*/) {
    co_await _apiClient->RequestObj(ViewRequest("ad/create", VIEW_RETRIES)
                                        .AddParam("userId", userId)
                                        .AddParam("adId", adId)
                                        .AddParam("viewId", viewId)
                                        .Build());
}

Task<> AdEndpoint::Fail(QString viewId) {
    co_await _apiClient->RequestObj(ViewRequest("ad/fail", VIEW_RETRIES).AddParam("viewId", viewId).Build());
}

Task<bool> AdEndpoint::Check(QString viewId) {
    // Two limits apply: `CHECK_RETRIES` belongs to a single request, `CHECK_REPEATS` to asking
    // anew while the answer is pending.
    return _apiClient->RequestRepeatable<bool>(
        ViewRequest("ad/check", CHECK_RETRIES).AddParam("viewId", viewId).Build(), CHECK_REPEATS);
}

void AdGeneralEndpoint::Describe(Injections<AdGeneralEndpoint>& d) {
    d.Inject(&AdGeneralEndpoint::_apiClient);
}

// The server may answer with nothing; `AdService::Init` then uses the default settings.
Task<std::optional<AdSettingsDescriptor>> AdGeneralEndpoint::GetAdSettings() {
    return _apiClient->Request<std::optional<AdSettingsDescriptor>>(
        ApiRequest::Create("adGeneral/adSettings").MaxRetryCount(SETTINGS_RETRIES).Build());
}

Task<int> AdDummyEndpoint::GetRequestId() {
    // The call makes the server issue an id, hence `ActOnce`, which the plain read of the settings
    // does without.
    return Request<int>(ApiRequest::Create("adDummy/get").MaxRetryCount(SETTINGS_RETRIES).ActOnce().Build());
}

} // namespace Taleon
