/*
 * Turns error answers and transport failures into one exception type and sorts them into the
 * ServerTrouble kinds. ApiErrorResponse::Of reads the body, the constructors record where the
 * failure arose, and Trouble derives the kind from that record.
 */
#include "core/api/ApiException.h"

#include "core/api/RequestFate.h"
#include "core/util/JsonUtils.h"
#include "platform/net/Http.h"

namespace Taleon {

ApiErrorResponse ApiErrorResponse::Of(const HttpResponse& answer) {
    std::optional<ApiErrorResponse> parsed;
    // A substring test, so "application/json; charset=utf-8" counts as JSON too.
    if (answer.Headers.Get("content-type").contains("application/json")) {
        parsed = JsonUtils::FromJson<std::optional<ApiErrorResponse>>(answer.Text());
    }
    return parsed.value_or(ApiErrorResponse{0, answer.Text()});
}

// Leaves the response empty and the status 0, so FromApi is false and ApiClient may resend.
ApiException::ApiException(const QString& message, bool fromNetwork) : Exception(message), _fromNetwork(fromNetwork) {}

ApiException::ApiException(const ApiErrorResponse& response, int statusCode, int retryAfterSec)
    : Exception(FormatMessage(response, statusCode)),
      _response(response),
      _statusCode(statusCode),
      _retryAfterSec(retryAfterSec) {}

QString ApiException::FormatMessage(const ApiErrorResponse& response, int statusCode) {
    return QString("status: %1, code: %2, message: %3, data: %4")
        .arg(QString::number(statusCode), QString::number(response.Code), response.Message,
             JsonUtils::PlainText(response.Data));
}

// The order decides: a 503 that carries code 1003 is told as BUSY, not OUTDATED.
ServerTrouble ApiException::Trouble() const {
    if (_fromNetwork) {
        return ServerTrouble::UNREACHABLE;
    }
    if (ServerBusy()) {
        return ServerTrouble::BUSY;
    }
    if (VersionExpired()) {
        return ServerTrouble::OUTDATED;
    }
    // The words follow what becomes of the request: only one that is dropped is told as refused.
    return FateOf(*this) == RequestFate::REFUSED ? ServerTrouble::REFUSING : ServerTrouble::FAILING;
}

ServerTrouble TroubleOf(const std::exception_ptr& failure) {
    const auto* apiFailure = ExceptionAs<ApiException>(failure);
    return apiFailure ? apiFailure->Trouble() : ServerTrouble::UNREACHABLE;
}

// The failure is marked as coming from the network, so Trouble reports it as UNREACHABLE.
void RequireJsonAnswer(const QString& answer) {
    if (QStringView(answer).trimmed().isEmpty()) {
        return;
    }
    try {
        JsonRules::Parse(answer);
    } catch (const JsonException& failure) {
        JsonUtils::WarnUnreadable(answer, failure);
        throw ApiException("The answer is not JSON", true);
    }
}

} // namespace Taleon
