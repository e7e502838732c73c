#pragma once

#include "core/api/FormRequest.h"

namespace Taleon {

/// One call of the game's web API. Nothing refills its retries: sent again, it goes on with what is left.
///     ApiRequest::Create("progress/read").AddParam("bookId", bookId).MaxRetryCount(3).Build()
struct ApiRequest : FormRequest {
    class Builder;

    static Builder Create(QString path);

    int Id = 0;
};

/// Starts from 30 retries, a time-out of 30 seconds, authorisation required and the error event on.
class ApiRequest::Builder {
public:
    explicit Builder(QString path);

    /// Replaces an earlier value of that name. See `FormParameters` for how values travel.
    template <class T>
    Builder& AddParam(const QString& name, const T& value) {
        _request.Parameters.Set(name, value);
        return *this;
    }

    /// Throws `ArgumentException` at a name that is already there.
    template <class Map>
    Builder& AddParams(const Map& parameters) {
        for (const auto& [name, value] : parameters) {
            _request.Parameters.Add(name, value);
        }
        return *this;
    }

    /// -1 is without limit.
    Builder& MaxRetryCount(int count);
    Builder& RetryOnApiError(bool retry);
    Builder& IgnoreAuth(bool ignore);
    Builder& Timeout(int seconds);
    Builder& FireOnError(bool fire);

    Ref<ApiRequest> Build() const;

private:
    ApiRequest _request;
};

} // namespace Taleon
