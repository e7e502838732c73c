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
};

} // namespace Taleon
