/*
 * Sends API requests as coroutines, in layers. RequestText checks that a usable token pair is held
 * and renews it when due, DoRequest loops over resends, and SendOnce makes one transfer and
 * returns either the body or an ApiException as a value, so that the loop can decide between
 * resending and throwing. RefreshToken goes straight to DoRequest, because passing through
 * RequestText would start another renewal from within the first. The token pair, the renewal flag
 * and the retry count are shared by all requests of one client, so they can change across any
 * co_await.
 */
#include "core/api/ApiClient.h"

#include "core/ioc/Injection.h"
#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"

#include <QElapsedTimer>

namespace Taleon {

ENUM_TABLE(WebRequestResult, IN_PROGRESS, SUCCESS, CONNECTION_ERROR, PROTOCOL_ERROR)

namespace {

const auto LOG = LoggerFactory::GetLogger("ApiClient");

// Whatever failed without being a protocol error, a timeout included, counts as a connection
// error.
WebRequestResult ResultOf(const HttpResponse& response) {
    if (response.IsSuccess()) {
        return WebRequestResult::SUCCESS;
    }
    return response.Result == HttpResult::PROTOCOL_ERROR ? WebRequestResult::PROTOCOL_ERROR
                                                         : WebRequestResult::CONNECTION_ERROR;
}

/// Delta-seconds only; a date, or nothing, names no wait.
int RetryAfterOf(const HttpResponse& response) {
    bool ok = false;
    const int seconds = response.Headers.Get("retry-after").trimmed().toInt(&ok);
    // "5" gives 5, while "-3", "0", a date or a missing header gives 0, which DoRequest takes as
    // no wait.
    return ok && seconds > 0 ? seconds : 0;
}

ApiException HandleErrorResponse(const HttpResponse& response, const ApiRequest& request) {
    const ApiException failure(ApiErrorResponse::Of(response), response.Status, RetryAfterOf(response));
    // An answer without an API code has code 0, which counts as loggable, so it is written as an
    // error.
    LOG->Write(ApiErrorCodes::IsErrorLoggable(failure.ResponseCode()) ? LogLevel::ERROR : LogLevel::WARN,
               LogRecord::Create("Api Request error " + request.DumpString()).Exception(failure));
    return failure;
}

} // namespace

void ApiClient::Describe(Injections<ApiClient>& d) {
    d.Inject(&ApiClient::_taleonTokenResolver);
}

ApiClient::ApiClient(Ref<IApiTokenResolver> tokenResolver) : _taleonTokenResolver(std::move(tokenResolver)) {}

void ApiClient::Init(QString url, QString version, bool active) {
    _url = std::move(url);
    _version = std::move(version);
    _active = active;
}

Task<JsonValue> ApiClient::RequestObj(Ref<ApiRequest> request, BuildType buildType) {
    return Request<JsonValue>(std::move(request), buildType);
}

Task<QString> ApiClient::RequestText(Ref<ApiRequest> request, BuildType buildType) {
    // The empty text is what Request turns into T(); nothing is sent and authorisation is not
    // checked.
    if (!_active) {
        co_return {};
    }
    // Requests with IgnoreAuth skip both the check and the renewal, so they can be sent while no
    // pair is held.
    if (!request->IgnoreAuth) {
        RequireAuthorized();
        if (_tokenPair->ShouldRefresh(_timeDelta)) {
            _tokenPair = co_await RefreshToken(buildType);
        }
    }
    co_return co_await DoRequest(request);
}

Task<std::optional<HttpResponse>> ApiClient::ValidationUrlRequest(QString url) {
    HttpResponse response = co_await Http::Send({.Method = "HEAD", .Url = url});
    co_return response.IsSuccess() ? std::optional(std::move(response)) : std::nullopt;
}

Task<QString> ApiClient::FreshAccessToken(BuildType buildType) {
    RequireAuthorized();
    if (_tokenPair->ShouldRefresh(_timeDelta)) {
        _tokenPair = co_await RefreshToken(buildType);
    }
    co_return _tokenPair->AccessToken;
}

bool ApiClient::Authorized() const {
    return _tokenPair && !_tokenPair->IsRefreshExpired(_timeDelta);
}

void ApiClient::RequireAuthorized() const {
    if (!Authorized()) {
        throw Exception("not authorized");
    }
}

// The new pair is returned, not stored: RequestText and FreshAccessToken assign it themselves, and
// any other caller has to do so too.
Task<Ref<TokenPair>> ApiClient::RefreshToken(BuildType buildType, std::optional<QString> refreshToken) {
    RequireAuthorized();
    // Only one renewal runs at a time. Later callers wait for the flag to drop and take whatever
    // pair is held then, without sending their own refresh.
    if (_refreshing) {
        co_await WaitWhile([this] { return _refreshing; });
        co_return _tokenPair;
    }
    _refreshing = true;
    // Clears the flag on every way out, exceptions included; otherwise one failed renewal would
    // leave later callers waiting for good.
    const Finally done([this] { _refreshing = false; });

    co_await ResolveGameToken(buildType);
    // Read only now: logging in again has replaced the pair.
    const QString token = refreshToken.value_or(_tokenPair->RefreshToken);
    const QString answer =
        co_await DoRequest(ApiRequest::Create("auth/refresh").AddParam("refreshToken", token).Build());
    const auto pair = JsonUtils::FromJson<Ref<Taleon::TokenPair>>(answer);
    // Throwing here keeps an unusable pair from reaching the callers' assignment, so the held one
    // stays in place.
    if (!pair || pair->AccessToken.isEmpty()) {
        throw ApiException("The answer to auth/refresh holds no token pair", false);
    }
    co_return pair;
}

Task<> ApiClient::ResolveGameToken(BuildType buildType) {
    if (buildType == BuildType::CLIENT && _tokenPair->ShouldRefresh(_timeDelta)) {
        co_await _taleonTokenResolver->Resolve();
    }
}

Task<PendingResponse> ApiClient::Poll(Ref<ApiRequest> request, int repeatCount) {
    // The count stops at 1: a repeatCount of 4 asks at 4, 3 and 2, then times out, and 1 asks
    // nothing. Starting at 0 or below, the count moves away from 1, which is what makes the
    // polling unlimited.
    for (qint64 left = repeatCount; left != 1; --left) {
        PendingResponse response = co_await Request<PendingResponse>(request);
        // A DelayTime below 1 marks the answer as final; otherwise it is the number of seconds to
        // wait before asking again.
        if (response.DelayTime < 1) {
            co_return response;
        }
        co_await Delay(static_cast<float>(response.DelayTime));
    }
    const auto timeout = std::make_exception_ptr(ApiException(PendingResponse::TIMEOUT_MESSAGE, true));
    DispatchError(request, std::make_exception_ptr(Exception(DescribeException(timeout))));
    std::rethrow_exception(timeout);
}

Task<QString> ApiClient::DoRequest(Ref<ApiRequest> request) {
    while (true) {
        const Outcome outcome = co_await SendOnce(request);
        if (const auto* body = std::get_if<QString>(&outcome)) {
            co_return *body;
        }

        const auto& failure = std::get<ApiException>(outcome);
        // An API refusal is final unless the request opted into RetryOnApiError, but a 413 is
        // final even then. Transport failures and error answers without an API code go on to the
        // retry check.
        const bool isRefusal = (failure.FromApi() && !request->RetryOnApiError) || failure.TooLarge();
        if (isRefusal || !request->CanRetry()) {
            DispatchError(request, std::make_exception_ptr(failure));
            throw failure;
        }
        // Set before UpdateRetrying fires the retry event, so a handler that reads RetryTrouble
        // sees the cause of this resend. A Retry-After of 300 then waits 60 seconds, one of 5
        // waits 5, and 0 skips the delay.
        _retryTrouble = failure.Trouble();
        UpdateRetrying(request);
        // A server that names when to come back is not asked before then; every other resend goes at once.
        if (const int wait = std::min(failure.RetryAfterSec(), MAX_RETRY_AFTER_SEC); wait > 0) {
            co_await Delay(static_cast<float>(wait));
        }
    }
}

Task<ApiClient::Outcome> ApiClient::SendOnce(Ref<ApiRequest> request) {
    const QString dump = request->DumpString();
    LOG->Trace("Api request " + dump);
    QElapsedTimer timer;
    timer.start();
    const HttpResponse response = co_await Http::Send(co_await ConfigureRawRequest(request));

    // A timeout returns before HandleWebRequestResult, so LastWebRequestResult keeps the value of
    // an earlier transfer.
    if (response.Result == HttpResult::TIMEOUT) {
        const QString message = "Request timeout, sec=" + QString::number(request->TimeoutSec);
        LOG->Warn(message);
        co_return ApiException(message, true);
    }
    if (response.IsSuccess()) {
        ResetRetrying(request);
    } else {
        LOG->Warn("Unknown ApiClient Exception: " + response.Error);
    }
    LOG->Trace(QString("Api request done, status=%1, request=%2, time: %3")
                   .arg(EnumName(ResultOf(response)), dump, QString::number(timer.elapsed())));
    co_return HandleWebRequestResult(request, response);
}

// Runs anew for each send, so a resend carries the access token held at that moment, while the
// Request-Id stays the same.
Task<HttpRequest> ApiClient::ConfigureRawRequest(Ref<ApiRequest> request) const {
    HttpRequest raw = co_await request->ToHttpAside(_url);
    raw.Headers.Set("Version", _version);
    if (!request->RequestKey.isEmpty()) {
        raw.Headers.Set("Request-Id", request->RequestKey);
    }
    if (_tokenPair) {
        raw.Headers.Set("Authorization", "Bearer " + _tokenPair->AccessToken);
    }
    co_return raw;
}

ApiClient::Outcome ApiClient::HandleWebRequestResult(const Ref<ApiRequest>& request, const HttpResponse& response) {
    _lastWebRequestResult = ResultOf(response);
    if (response.IsSuccess()) {
        return response.Text();
    }
    if (response.Result == HttpResult::PROTOCOL_ERROR) {
        return HandleErrorResponse(response, *request);
    }
    const ApiException failure(response.Error, true);
    LOG->Warn("Connection error", failure);
    return failure;
}

void ApiClient::DispatchError(const Ref<ApiRequest>& request, const std::exception_ptr& failure) const {
    if (request->FireEventOnError) {
        _onError(request, failure);
    }
}

void ApiClient::UpdateRetrying(const Ref<ApiRequest>& request) {
    // A request is counted at its first resend only; three resends of one request add 1, not 3.
    if (!request->Retrying) {
        ++_retryingCount;
    }
    request->UpdateRetrying(true);
    _onRetry(request, _retryingCount > 0);
}

void ApiClient::ResetRetrying(const Ref<ApiRequest>& request) {
    // Without this check every ordinary success would fire the retry event. A success of any
    // request sets the whole count to zero, not just its own share.
    if (_retryingCount == 0) {
        return;
    }
    _retryingCount = 0;
    request->UpdateRetrying(false);
    _onRetry(request, false);
}

} // namespace Taleon
