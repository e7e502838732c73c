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
class ApiRequest::Builder {
public:
    explicit Builder(QString path);

    template <class T>
    Builder& AddParam(const QString& name, const T& value) {
        _request.Parameters.Set(name, value);
        return *this;
    }

    Builder& MaxRetryCount(int count);
    Builder& IgnoreAuth(bool ignore);
    Ref<ApiRequest> Build() const { return New<ApiRequest>(_request); }

private:
    ApiRequest _request;
};

} // namespace Taleon::WebApi
