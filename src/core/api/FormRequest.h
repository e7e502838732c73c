#pragma once

#include "core/api/FormParameters.h"
#include "platform/net/Http.h"

namespace Taleon {

/// What the requests of both web clients have in common: a path, form fields and the rules for sending again.
struct FormRequest {
    static constexpr int UNLIMITED_RETRIES = -1;

    /// Relative to the client's URL, without a leading "/".
    QString Path;
    FormParameters Parameters;
    /// How many more times the request may be sent after a failure.
    int RetryCount = 0;
    bool Retrying = false;
    /// Goes out without the check for a usable token.
    bool IgnoreAuth = false;
    /// Refusals by the API itself are retried like network failures.
    bool RetryOnApiError = false;
    /// For one send.
    int TimeoutSec = 30;
    bool FireEventOnError = true;

    bool CanRetry() const { return RetryCount == UNLIMITED_RETRIES || RetryCount > 0; }

    /// Starting a retry uses one up.
    void UpdateRetrying(bool retrying) {
        if (retrying && RetryCount > 0) {
            --RetryCount;
        }
        Retrying = retrying;
    }

    OrderedMap<QString, QString> PrepareParameters() const { return Parameters.ToFields(); }
    /// For the log; secrets are masked.
    QString DumpString() const { return "[" + Path + "]" + Parameters.Dump(); }
    /// The POST of the form fields, with the time-out.
    HttpRequest ToHttp(const QString& baseUrl) const;
    /// The same, with a form of `LONG_FORM_CHARACTERS` or more (a chapter's text) encoded on a pool thread: the bytes
    /// are the same, the main thread is not held while they are made.
    Task<HttpRequest> ToHttpAside(QString baseUrl) const;
    static constexpr qsizetype LONG_FORM_CHARACTERS = 256 * 1024;
};

/// The setters that the builders of both web clients share. `Self` is the builder, `Request` what it builds.
template <class Self, class Request>
class FormRequestBuilder {
public:
    /// Replaces an earlier value of that name. See `FormParameters` for how values travel.
    template <class T>
    Self& AddParam(const QString& name, const T& value) {
        _request.Parameters.Set(name, value);
        return static_cast<Self&>(*this);
    }

    /// `UNLIMITED_RETRIES` is without limit.
    Self& MaxRetryCount(int count) {
        _request.RetryCount = count;
        return static_cast<Self&>(*this);
    }

    Self& IgnoreAuth(bool ignore) {
        _request.IgnoreAuth = ignore;
        return static_cast<Self&>(*this);
    }

protected:
    FormRequestBuilder(QString path, int retryCount) {
        _request.Path = std::move(path);
        _request.RetryCount = retryCount;
    }

    Request _request;
};

} // namespace Taleon
