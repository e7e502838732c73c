#pragma once

#include "platform/base/Exception.h"
#include "platform/base/Members.h"
#include "platform/json/Json.h"

namespace Taleon {

struct HttpResponse;

/// The codes in the server's error body. They are not HTTP statuses.
namespace ApiErrorCodes {

constexpr int INVALID_ACCESS_TOKEN = 101;
constexpr int INVALID_REFRESH_TOKEN = 102;
constexpr int ACCESS_TOKEN_EXPIRED = 103;
constexpr int REFRESH_TOKEN_EXPIRED = 104;
constexpr int INVALID_LOGIN_OR_PASS = 105;
constexpr int ACCESS_DENIED = 106;
constexpr int INVALID_PURCHASE = 108;
constexpr int INVALID_REQUEST_PARAMS = 201;
constexpr int NOT_FOUND = 401;
constexpr int INTERNAL = 501;
constexpr int NOT_ENOUGH_KEYS = 1001;
constexpr int NOT_ENOUGH_DIAMONDS = 1002;
constexpr int VERSION_INVALID_OR_EXPIRED = 1003;
/// The editor's publishing named a chapter script that someone else has saved over since.
constexpr int NEWER_SNAPSHOT = 1004;

/// False for the refusals of ordinary life, which deserve only a warning.
constexpr bool IsErrorLoggable(int code) {
    return code != INVALID_REFRESH_TOKEN && code != ACCESS_TOKEN_EXPIRED && code != INVALID_LOGIN_OR_PASS &&
           code != NEWER_SNAPSHOT;
}

} // namespace ApiErrorCodes

/// What the server did with a request that failed, or with the requests being sent again: no answer came, it was too
/// busy to take them, it failed on them, it refused them as they stand (sending them again changes nothing), or it
/// takes nothing from this version of the game (what they would change waits for a version that it takes).
enum class ServerTrouble { UNREACHABLE, BUSY, FAILING, REFUSING, OUTDATED };

/// The server's error body. One that was not JSON has code 0 and its whole text as the message.
struct ApiErrorResponse {
    int Code = 0;
    QString Message;
    JsonValue Data;

    static constexpr auto FIELDS = Fields(FIELD(Code), FIELD(Message), FIELD(Data));

    static ApiErrorResponse Of(const HttpResponse& answer);

    bool FromApi() const { return Code > 0; }
};

/// A request failed: in transport (`FromNetwork`), or with an error answer (`Response`).
class ApiException : public Exception {
public:
    ApiException(const QString& message, bool fromNetwork);
    /// `retryAfterSec` is what the answer's Retry-After asked, 0 where it asked nothing.
    ApiException(const ApiErrorResponse& response, int statusCode, int retryAfterSec = 0);

    static QString FormatMessage(const ApiErrorResponse& response, int statusCode);

    const std::optional<ApiErrorResponse>& Response() const { return _response; }
    int StatusCode() const { return _statusCode; }
    int ResponseCode() const { return _response ? _response->Code : 0; }
    bool FromNetwork() const { return _fromNetwork; }
    bool FromApi() const { return _response && _response->FromApi(); }
    /// The server could not take the request now (503): sent again later, it may be. What was sent is the caller's to
    /// keep.
    bool ServerBusy() const { return _statusCode == 503; }
    /// The server takes no request this large (413): sending it again does not help.
    bool TooLarge() const { return _statusCode == 413; }
    /// The server takes nothing from this version of the game (error 1003).
    bool VersionExpired() const { return ResponseCode() == ApiErrorCodes::VERSION_INVALID_OR_EXPIRED; }
    /// The seconds that the server asked to wait before sending again; 0 where it named none.
    int RetryAfterSec() const { return _retryAfterSec; }
    ServerTrouble Trouble() const;

private:
    std::optional<ApiErrorResponse> _response;
    int _statusCode = 0;
    int _retryAfterSec = 0;
    bool _fromNetwork = false;
};

/// That of an `ApiException`; any other failure is taken for an unreachable server.
ServerTrouble TroubleOf(const std::exception_ptr& failure);

/// Throws a network `ApiException` for an answer that is not JSON at all: a garbled answer is a failed request, and
/// must not pass for an empty one. A blank answer passes.
void RequireJsonAnswer(const QString& answer);

} // namespace Taleon
