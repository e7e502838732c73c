/*
 * Sends JSON requests with a bearer token and repeats them until an answer is readable or the
 * failure is final. After the token check, Send refreshes an expired token, transfers, and loops
 * over failed or garbled answers before the reader takes the JSON; Poll runs that path once per
 * round. A final bad answer goes through DispatchError, which throws. Requests share the token,
 * the running refresh and the count of retrying requests. Init must supply the address before the
 * first request.
 */
#include "core/webapi/ApiClient.h"

#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"

#include <QElapsedTimer>

namespace Taleon::WebApi {
namespace {

const auto LOG = LoggerFactory::GetLogger("ApiClient");

// A failure below the protocol level carries no Response, which HandleFailure reads as code 0; a
// protocol error carries the server's code and status.
ApiException LogFailure(const ApiRequest& request, const HttpResponse& response) {
    if (response.Result != HttpResult::PROTOCOL_ERROR) {
        const ApiException failure(response.Error, true);
        LOG->Warn("Api Net Request error " + request.DumpString(), failure);
        return failure;
    }
    const ApiException failure(ErrorResponse::Of(response), response.Status);
    LOG->Write(ErrorCodes::IsErrorLoggable(failure.Response->Code) ? LogLevel::ERROR : LogLevel::TRACE,
               LogRecord::Create("Api Request error " + request.DumpString()).Exception(failure));
    return failure;
}

} // namespace

void ApiClient::Awake() {
    _dispatcher = Owner()->AddComponent<GameEventDispatcher>();
}

void ApiClient::OnDestroy() {
    _dispatcher->DestroyComponent();
}

void ApiClient::Init(QString url, Ref<IApiTokenResolver> tokenResolver) {
    _url = std::move(url);
    _tokenResolver = std::move(tokenResolver);
}

Promise<> ApiClient::Request(const Ref<ApiRequest>& request) {
    return Begin(request, [](const JsonValue& /*dropped*/) {});
}

void ApiClient::RequireToken(const ApiRequest& request) const {
    if (request.IgnoreAuth || _token) {
        return;
    }
    ApiException failure("not authorized");
    failure.NotAuthorized = true;
    throw failure;
}

Promise<> ApiClient::Begin(const Ref<ApiRequest>& request, Reader read) {
    // Checked outside the coroutine, so a missing token is thrown straight at the caller instead
    // of settling the promise.
    RequireToken(*request);
    return UnlessDestroyed(Send(request, std::move(read)));
}

Task<> ApiClient::Send(Ref<ApiRequest> request, Reader read) {
    if (!request->IgnoreAuth && _token->Expired()) {
        // A refresh that is still running is joined, so requests that find the token expired
        // together cause one call to the resolver.
        if (_refreshPromise.IsCompleted()) {
            _refreshPromise = FetchToken();
        }
        co_await Task<>(_refreshPromise);
    }
    HttpResponse response = co_await Transfer(request);
    // Left in two ways: with a successful answer that is not garbled, or by the exception that
    // HandleFailure throws once no resend is allowed.
    while (!response.IsSuccess() || IsGarbled(*request, response)) {
        if (!response.IsSuccess()) {
            HandleFailure(*request, response);
        } else {
            UpdateRetrying(*request, true);
        }
        response = co_await Transfer(request);
    }
    UpdateRetrying(*request, false);
    ReadAnswer(*request, response, read);
}

bool ApiClient::IsGarbled(const ApiRequest& request, const HttpResponse& response) {
    // An empty body counts as a null value, not as garbled. A request out of retries also passes
    // here, and ReadAnswer then reports the parse error.
    if (!request.CanRetry() || response.Body.trimmed().isEmpty()) {
        return false;
    }
    try {
        JsonRules::Parse(response.Body);
        return false;
    } catch (const JsonException&) {
        // Like a lost connection, a garbled answer is asked again, as far as the request may be.
        LOG->Warn("Api Request error, an answer that is not JSON is asked again " + request.DumpString());
        return true;
    }
}

Task<> ApiClient::FetchToken() {
    _token = co_await _tokenResolver->Resolve();
}

Task<HttpResponse> ApiClient::Transfer(Ref<ApiRequest> request) {
    // Taken before the first wait, because the check after it must not touch a client that is
    // gone.
    const CancellationToken destroyed = DestroyToken();
    HttpRequest raw = co_await request->ToHttpAside(_url);
    // A long form is encoded on a pool thread: the client may have gone meanwhile.
    destroyed.ThrowIfCancellationRequested();
    if (_token) {
        raw.Headers.Set("Authorization", "Bearer " + _token->Payload);
    }
    for (const auto& [name, value] : request->Headers) {
        raw.Headers.Set(name, value);
    }

    LOG->Trace("Api request " + request->DumpString());
    QElapsedTimer timer;
    timer.start();
    HttpResponse response = co_await Http::Send(std::move(raw), DestroyToken());
    LOG->Trace("Api request done " + request->DumpString() + " time: " + QString::number(timer.elapsed()));
    co_return response;
}

Task<PendingResponse> ApiClient::Poll(Ref<ApiRequest> request, int repeatCount) {
    // With 10, left runs from 10 down to 2, which makes nine requests before the timeout; 1 times
    // out without asking. From 0 the countdown starts below 1 and does not meet it.
    for (qint64 left = repeatCount; left != 1; --left) {
        // Checked again in each round, since the token may be cleared during the delay and Send
        // dereferences it.
        RequireToken(*request);
        PendingResponse response;
        co_await Send(request, [&response](const JsonValue& json) { JsonRules::ReadInto(json, response); });
        if (response.DelayTime < 1) {
            co_return response;
        }
        co_await Delay(static_cast<float>(response.DelayTime), DestroyToken());
    }
    DispatchError(*request, ApiException(PendingResponse::TIMEOUT_MESSAGE, true));
}

void ApiClient::ReadAnswer(const ApiRequest& request, const HttpResponse& response, const Reader& read) {
    try {
        read(response.Body.trimmed().isEmpty() ? JsonValue() : JsonRules::Parse(response.Body));
    } catch (const JsonException& unreadable) {
        const ApiException failure(unreadable.Message());
        LOG->Error("Api Request error, json parse error" + request.DumpString(), failure);
        DispatchError(request, failure);
    }
}

void ApiClient::HandleFailure(ApiRequest& request, const HttpResponse& response) {
    const ApiException failure = LogFailure(request, response);
    const int code = failure.Response ? failure.Response->Code : 0;
    // The exchange clears the flag, so a second duplicate refusal of the same request is handled
    // like other errors.
    if (code == ErrorCodes::DUPLICATE && std::exchange(request.RetryOnDuplicate, false)) {
        return;
    }
    // Code 0 or below, as after a lost connection, is retried while the request has retries left;
    // a positive code also needs RetryOnApiError.
    const bool willRetry = (code <= 0 || request.RetryOnApiError) && request.CanRetry();
    UpdateRetrying(request, willRetry);
    if (!willRetry) {
        DispatchError(request, failure);
    }
}

void ApiClient::DispatchError(const ApiRequest& request, const ApiException& failure) {
    if (request.FireEventOnError) {
        _dispatcher->Dispatch(ApiErrorEvent(std::make_exception_ptr(failure)));
    }
    throw failure;
}

void ApiClient::UpdateRetrying(ApiRequest& request, bool retrying) {
    // Counted when the request's state changes, so three failures in a row add 1 and the final
    // answer takes it off again.
    if (request.Retrying != retrying) {
        _retryingCount += retrying ? 1 : -1;
    }
    request.UpdateRetrying(retrying);
    _dispatcher->Dispatch(ApiRetryEvent(Retrying()));
}

} // namespace Taleon::WebApi
