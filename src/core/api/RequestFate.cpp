#include "core/api/RequestFate.h"

#include "core/api/ApiException.h"

namespace Taleon {

namespace {

/// The login is at fault, not the request: once it is renewed, the same request goes through.
bool IsLoginRefusal(int code) {
    return code == ApiErrorCodes::INVALID_ACCESS_TOKEN || code == ApiErrorCodes::INVALID_REFRESH_TOKEN ||
           code == ApiErrorCodes::ACCESS_TOKEN_EXPIRED || code == ApiErrorCodes::REFRESH_TOKEN_EXPIRED;
}

/// This version of the game is at fault, not the request: a version that the server takes again, or an updated one,
/// sends the same request through. What it would change stays kept meanwhile.
bool IsVersionRefusal(int code) {
    return code == ApiErrorCodes::VERSION_INVALID_OR_EXPIRED;
}

} // namespace

RequestFate FateOf(const ApiException& failure) {
    if (failure.FromNetwork()) {
        return RequestFate::NOT_YET;
    }
    // The same request never gets past a server that takes none this large.
    if (failure.TooLarge()) {
        return RequestFate::REFUSED;
    }
    // An error code of the server's own, below 500, says what is wrong with the request itself. Its internal failure
    // (as on a full disk), any 5xx, and a page without a code, as a gateway sends, say nothing of the request.
    const int code = failure.ResponseCode();
    const bool refusal = failure.FromApi() && failure.StatusCode() < 500 && code != ApiErrorCodes::INTERNAL &&
                         !IsLoginRefusal(code) && !IsVersionRefusal(code);
    return refusal ? RequestFate::REFUSED : RequestFate::NOT_YET;
}

RequestFate FateOf(const std::exception_ptr& failure) {
    if (!failure) {
        return RequestFate::DONE;
    }
    if (const auto* request = ExceptionAs<ApiException>(failure)) {
        return FateOf(*request);
    }
    const auto* wrapper = ExceptionAs<Exception>(failure);
    return wrapper && wrapper->InnerException() ? FateOf(wrapper->InnerException()) : RequestFate::NOT_YET;
}

} // namespace Taleon
