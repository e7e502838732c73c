#pragma once

#include "core/api/ApiException.h"

namespace Taleon::WebApi {

using ErrorResponse = ApiErrorResponse;

namespace ErrorCodes {

constexpr int DUPLICATE = 11;

constexpr bool IsErrorLoggable(int code) {
    return code != 2 && code != 3 && code != 10 && code != DUPLICATE;
}

} // namespace ErrorCodes

/// A request of the library's client failed. It is no kind of the game's `ApiException`: the codes differ.
class ApiException : public Exception {
public:
    explicit ApiException(const QString& message, bool fromNetwork = false)
        : Exception(message), FromNetwork(fromNetwork) {}
    ApiException(const ErrorResponse& response, int statusCode)
        : Exception(
              QString("status: %1, code: %2, message: %3").arg(statusCode).arg(response.Code).arg(response.Message)),
          Response(response),
          StatusCode(statusCode) {}

    std::optional<ErrorResponse> Response;
    int StatusCode = 0;
    bool FromNetwork = false;
    /// Nothing was sent, since no token is held.
    bool NotAuthorized = false;
};

} // namespace Taleon::WebApi
