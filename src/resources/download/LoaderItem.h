#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

#include <any>

namespace Taleon {

/// One download of an `AssetLoader`, and the state of its tries. Its kind decides what becomes of the answer.
class LoaderItem : public Object {
public:
    /// One try: the decoded answer, or the failure of the request or of the decoding.
    virtual Task<std::any> Load(QString url, CancellationToken token);

    bool CanRetry() const { return RetryCount == -1 || RetryCount > 0; }

    QString Id;
    /// Relative to the loader's URL.
    QString Path;
    /// Of the latest try.
    QString Url;
    /// The expected size in bytes, where it is known.
    float Size = 0;
    /// `Size` times the share that has arrived.
    float Progress = 0;
    /// Settled for good, with a result or with an error.
    bool Completed = false;
    bool Error = false;
    /// Retries left.
    int RetryCount = 0;
    /// Failed tries so far.
    int TotalRetryCount = 0;
    bool Retrying = false;
    bool MirrorTrying = false;

protected:
    virtual Task<std::any> GetResponse(QByteArray body) = 0;
};

} // namespace Taleon
