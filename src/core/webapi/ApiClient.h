#pragma once

#include "core/api/PendingResponse.h"
#include "core/events/GameEventDispatcher.h"
#include "core/webapi/ApiException.h"
#include "core/webapi/ApiRequest.h"
#include "core/webapi/Token.h"

namespace Taleon::WebApi {

/// The final failure of a request.
struct ApiErrorEvent : GameEvent {
    static constexpr auto NAME = "apiErrorEvent";

    explicit ApiErrorEvent(std::exception_ptr error) : GameEvent(NAME), Error(std::move(error)) {}

    std::exception_ptr Error;
};

/// Tells, after every answer and resend, whether any request of the client is being retried.
struct ApiRetryEvent : GameEvent {
    static constexpr auto NAME = "apiRetryEvent";

    explicit ApiRetryEvent(bool retry) : GameEvent(NAME), Retry(retry) {}

    bool Retry;
};

/// A small JSON web client for services other than the game's, with one bearer token. Unlike the game's client it
/// rejects an answer that does not parse. Once it is destroyed, its requests never settle.
class ApiClient final : public Component {
public:
    static constexpr int DEFAULT_REPEAT_COUNT = 10;

    void Init(QString url, Ref<IApiTokenResolver> tokenResolver = nullptr);
    void SetToken(std::optional<Token> token) { _token = std::move(token); }
    bool Authorized() const { return _token.has_value(); }
    bool Retrying() const { return _retryingCount > 0; }

    template <class Owner, class Function>
    void AddOnError(Owner* owner, Function handler) {
        _dispatcher->AddListener<ApiErrorEvent>(ApiErrorEvent::NAME, owner, std::move(handler));
    }
    void RemoveOnError(const Object* owner) { _dispatcher->RemoveListeners(ApiErrorEvent::NAME, owner); }

    template <class Owner, class Function>
    void AddOnRetry(Owner* owner, Function handler) {
        _dispatcher->AddListener<ApiRetryEvent>(ApiRetryEvent::NAME, owner, std::move(handler));
    }
    void RemoveOnRetry(const Object* owner) { _dispatcher->RemoveListeners(ApiRetryEvent::NAME, owner); }

    /// Throws at once when the request needs a token and none is held.
    template <class T>
    Promise<T> Request(const Ref<ApiRequest>& request) {
        const auto result = std::make_shared<T>();
        return Begin(request, [result](const JsonValue& json) { *result = JsonRules::FromValue<T>(json); })
            .Then([result] { return *result; });
    }

    /// The same, with the result dropped.
    Promise<> Request(const Ref<ApiRequest>& request);

    /// Asks again for as long as the answer is pending, `repeatCount - 1` times in all; without limit below 1.
    template <class T>
    Promise<T> RequestRepeatable(const Ref<ApiRequest>& request, int repeatCount = DEFAULT_REPEAT_COUNT) {
        RequireToken(*request);
        return UnlessDestroyed(Poll(request, repeatCount)).Then([](const PendingResponse& response) {
            const std::optional<T> data = response.DataAs<T>();
            if (!data || (std::is_arithmetic_v<T> && response.Data.is_null())) {
                throw ApiException(response.CastFailure(ShortTypeName<T>()));
            }
            return *data;
        });
    }

private:
    /// Takes a successful answer, or throws `JsonException`.
    using Reader = Action<const JsonValue&>;

    void Awake() override;
    void OnDestroy() override;

    void RequireToken(const ApiRequest& request) const;
    Promise<> Begin(const Ref<ApiRequest>& request, Reader read);
    Task<> Send(Ref<ApiRequest> request, Reader read);
    Task<> FetchToken();
    Task<HttpResponse> Transfer(Ref<ApiRequest> request);
    Task<PendingResponse> Poll(Ref<ApiRequest> request, int repeatCount);

    template <class T>
    Promise<T> UnlessDestroyed(const Task<T>& work) {
        const Promise<T> result;
        work.State()->MarkObserved();
        work.State()->OnCompleted(Bind(this, [result, work] { result.Follow(work); }));
        return result;
    }

    void ReadAnswer(const ApiRequest& request, const HttpResponse& response, const Reader& read);
    /// True for an answer that is not JSON, when the request may be sent again.
    static bool IsGarbled(const ApiRequest& request, const HttpResponse& response);
    /// Returns when the request is to be sent again.
    void HandleFailure(ApiRequest& request, const HttpResponse& response);
    [[noreturn]] void DispatchError(const ApiRequest& request, const ApiException& failure);
    void UpdateRetrying(ApiRequest& request, bool retrying);

    QString _url;
    Ref<IApiTokenResolver> _tokenResolver;
    std::optional<Token> _token;
    /// The latest refresh, which requests join while it runs.
    Task<> _refreshPromise;
    int _retryingCount = 0;
    Ref<GameEventDispatcher> _dispatcher;
};

} // namespace Taleon::WebApi
