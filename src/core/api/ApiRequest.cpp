/*
 * Builds API requests through a chained builder that fills one request and hands out copies of it.
 */
#include "core/api/ApiRequest.h"

#include <QUuid>

namespace Taleon {
namespace {

constexpr int DEFAULT_RETRY_COUNT = 30;

} // namespace

QString ApiRequest::NewRequestKey() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ApiRequest::Builder ApiRequest::Create(QString path) {
    return Builder(std::move(path));
}

ApiRequest::Builder::Builder(QString path) : FormRequestBuilder(std::move(path), DEFAULT_RETRY_COUNT) {}

ApiRequest::Builder& ApiRequest::Builder::RetryOnApiError(bool retry) {
    _request.RetryOnApiError = retry;
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::ActOnce(QString key) {
    // The key is fixed here, not in Build, so requests built from the same builder share it unless
    // ActOnce is called again.
    _request.RequestKey = key.isEmpty() ? NewRequestKey() : std::move(key);
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::Timeout(int seconds) {
    _request.TimeoutSec = seconds;
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::FireOnError(bool fire) {
    _request.FireEventOnError = fire;
    return *this;
}

// Copies the builder's request, so later builder calls do not alter one already built. Ids count
// up from 0 across all builders.
Ref<ApiRequest> ApiRequest::Builder::Build() const {
    static int idCounter = 0;
    auto request = New<ApiRequest>(_request);
    request->Id = idCounter++;
    return request;
}

} // namespace Taleon
