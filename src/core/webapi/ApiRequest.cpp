#include "core/webapi/ApiRequest.h"

namespace Taleon::WebApi {

ApiRequest::Builder ApiRequest::Create(QString path) {
    return Builder(std::move(path));
}

ApiRequest::Builder::Builder(QString path) {
    _request.Path = std::move(path);
    _request.RetryCount = UNLIMITED_RETRIES;
}

ApiRequest::Builder& ApiRequest::Builder::MaxRetryCount(int count) {
    _request.RetryCount = count;
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::IgnoreAuth(bool ignore) {
    _request.IgnoreAuth = ignore;
    return *this;
}

} // namespace Taleon::WebApi
