#pragma once

#include "core/api/FormRequest.h"

namespace Taleon::WebApi {

/// One call through the library's `ApiClient`.
struct ApiRequest : FormRequest {
    class Builder;

    static Builder Create(QString path);

    /// A refusal as a duplicate sends it once more, which clears this.
    bool RetryOnDuplicate = true;
    OrderedMap<QString, QString> Headers;
};

/// Starts from retries without limit and a token required.
class ApiRequest::Builder : public FormRequestBuilder<ApiRequest::Builder, ApiRequest> {
public:
    explicit Builder(QString path) : FormRequestBuilder(std::move(path), UNLIMITED_RETRIES) {}

    Ref<ApiRequest> Build() const { return New<ApiRequest>(_request); }
};

} // namespace Taleon::WebApi
