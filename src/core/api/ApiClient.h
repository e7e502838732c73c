#pragma once

#include "core/api/ApiException.h"
#include "core/api/ApiRequest.h"
#include "core/api/IApiTokenResolver.h"
#include "core/api/JsonAnswer.h"
#include "core/api/PendingResponse.h"
#include "core/api/TokenPair.h"
#include "core/util/JsonUtils.h"
#include "platform/async/Task.h"
#include "platform/net/Http.h"

namespace Taleon {

template <class T>
class Injections;

/// The editor renews its tokens without logging in again first; the game does both.
enum class BuildType { CLIENT, EDITOR };

/// How a transfer ended. `PROTOCOL_ERROR` is an answer with a status of 400 or more.
enum class WebRequestResult { IN_PROGRESS, SUCCESS, CONNECTION_ERROR, PROTOCOL_ERROR };

/// The client of the game's web API. It renews the access token when that is due, resends failed requests while their
/// retries last, and then fails with `ApiException`. A resend goes at once, unless the failed answer named a wait in
/// Retry-After (a busy server's 503): then it goes after that many seconds. A refusal with an API code is final, and so
/// is a request too large for the server (413), which the same request never gets past. An
/// answer of the wrong shape gives `T()`, as does every request of an inactive client; one that is not JSON at all
/// fails.
class ApiClient : public Object {
public:
    /// The longest wait before a resend; a server that names a longer one is asked again after this.
    static constexpr int MAX_RETRY_AFTER_SEC = 60;

    static void Describe(Injections<ApiClient>& d);

    explicit ApiClient(Ref<IApiTokenResolver> tokenResolver = nullptr);

    void Init(QString url, QString version, bool active);

    template <class T>
    Task<T> Request(Ref<ApiRequest> request, BuildType buildType = BuildType::CLIENT) {
        co_return ReadJsonAnswer<T>(co_await RequestText(request, buildType));
    }

    Task<JsonValue> RequestObj(Ref<ApiRequest> request, BuildType buildType = BuildType::CLIENT);
    /// The answer's body as it came, for callers that parse it themselves.
    Task<QString> RequestText(Ref<ApiRequest> request, BuildType buildType = BuildType::CLIENT);

    /// Asks again for as long as the answer is pending, `repeatCount - 1` times in all; without limit below 1.
    template <class T>
    Task<T> RequestRepeatable(Ref<ApiRequest> request, int repeatCount) {
        const PendingResponse response = co_await Poll(request, repeatCount);
        if (std::optional<T> data = response.DataAs<T>()) {
            co_return std::move(*data);
        }
        throw Exception(response.CastFailure(ShortTypeName<T>()));
    }

    /// The answer to a HEAD request, or nothing when that failed.
    Task<std::optional<HttpResponse>> ValidationUrlRequest(QString url);

    /// Asks for a new pair, which the caller stores. While a renewal runs, other callers wait and get the held pair.
    Task<Ref<Taleon::TokenPair>> RefreshToken(BuildType buildType, std::optional<QString> refreshToken = std::nullopt);

    /// The access token, renewed first when it is due, for a request that another client sends. Fails when not
    /// authorized.
    Task<QString> FreshAccessToken(BuildType buildType = BuildType::CLIENT);

    /// A pair is held whose refresh token has not expired.
    bool Authorized() const;
    const Ref<Taleon::TokenPair>& TokenPair() const { return _tokenPair; }
    void SetTokenPair(Ref<Taleon::TokenPair> pair) { _tokenPair = std::move(pair); }
    /// The server's time minus the device's, in seconds.
    int TimeDelta() const { return _timeDelta; }
    void SetTimeDelta(int seconds) { _timeDelta = seconds; }
    WebRequestResult LastWebRequestResult() const { return _lastWebRequestResult; }
    /// A request has been resent since the last successful transfer.
    bool Retrying() const { return _retryingCount > 0; }
    /// Why the latest resend went: for the signs that show while requests are being resent.
    ServerTrouble RetryTrouble() const { return _retryTrouble; }

    /// The handler gets the request and its final failure, if the request has `FireEventOnError`.
    template <class Owner, class Function>
    void AddOnError(Owner* owner, Function handler) {
        _onError.Subscribe(owner, std::move(handler));
    }
    template <class... Method>
    void RemoveOnError(const Object* owner, Method... handler) {
        _onError.Unsubscribe(owner, handler...);
    }

    /// The handler gets the request and whether any is being resent: at each resend, and at the next success.
    template <class Owner, class Function>
    void AddOnRetry(Owner* owner, Function handler) {
        _onRetry.Subscribe(owner, std::move(handler));
    }
    template <class... Method>
    void RemoveOnRetry(const Object* owner, Method... handler) {
        _onRetry.Unsubscribe(owner, handler...);
    }

private:
    /// The body of a successful answer, or why there is none.
    using Outcome = std::variant<QString, ApiException>;

    void RequireAuthorized() const;
    Task<> ResolveGameToken(BuildType buildType);
    Task<PendingResponse> Poll(Ref<ApiRequest> request, int repeatCount);

    Task<QString> DoRequest(Ref<ApiRequest> request);
    Task<Outcome> SendOnce(Ref<ApiRequest> request);
    /// A long form is encoded on a pool thread.
    Task<HttpRequest> ConfigureRawRequest(Ref<ApiRequest> request) const;
    Outcome HandleWebRequestResult(const Ref<ApiRequest>& request, const HttpResponse& response);
    void DispatchError(const Ref<ApiRequest>& request, const std::exception_ptr& failure) const;
    void UpdateRetrying(const Ref<ApiRequest>& request);
    void ResetRetrying(const Ref<ApiRequest>& request);

    Ref<IApiTokenResolver> _taleonTokenResolver;
    Event<Ref<ApiRequest>, std::exception_ptr> _onError;
    Event<Ref<ApiRequest>, bool> _onRetry;
    QString _url;
    QString _version;
    bool _active = false;
    Ref<Taleon::TokenPair> _tokenPair;
    int _timeDelta = 0;
    bool _refreshing = false;
    /// Requests that began to be resent since the last successful transfer.
    int _retryingCount = 0;
    ServerTrouble _retryTrouble = ServerTrouble::UNREACHABLE;
    WebRequestResult _lastWebRequestResult = WebRequestResult::IN_PROGRESS;
};

} // namespace Taleon
