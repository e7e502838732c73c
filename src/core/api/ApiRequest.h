#pragma once

#include "core/api/FormRequest.h"

namespace Taleon {

/// One call of the game's web API. Nothing refills its retries: sent again, it goes on with what is left.
///     ApiRequest::Create("progress/read").AddParam("bookId", bookId).MaxRetryCount(3).Build()
struct ApiRequest : FormRequest {
    class Builder;

    static Builder Create(QString path);
    /// A key for `Builder::ActOnce` that no other request has.
    static QString NewRequestKey();

    int Id = 0;
    /// Sent as "Request-Id" where set, the same on every resend, so that a server that acted on a request whose answer
    /// was lost can answer its resend without acting again.
    QString RequestKey;
};

/// Starts from 30 retries, a time-out of 30 seconds, authorisation required and the error event on.
class ApiRequest::Builder : public FormRequestBuilder<ApiRequest::Builder, ApiRequest> {
public:
    explicit Builder(QString path);

    /// Throws `ArgumentException` at a name that is already there.
    template <class Map>
    Builder& AddParams(const Map& parameters) {
        for (const auto& [name, value] : parameters) {
            _request.Parameters.Add(name, value);
        }
        return *this;
    }

    Builder& RetryOnApiError(bool retry);
    /// For a request that changes the player's record and must not act twice: it carries this key, or a new one, as its
    /// "Request-Id", so that a server that acted on it and lost its answer gives the first answer again to a resend.
    /// A caller that sends the same request again itself (a reader's "Try again") passes the key of the first.
    Builder& ActOnce(QString key = {});
    Builder& Timeout(int seconds);
    Builder& FireOnError(bool fire);

    Ref<ApiRequest> Build() const;
};

} // namespace Taleon
