#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Promise.h"
#include "platform/base/Enums.h"

namespace Taleon {

struct HttpResponse;

enum class LoadingState { CREATED, IN_PROGRESS, COMPLETED, ERROR };

/// The transfer of one item failed.
class LoadingItemError : public Exception {
public:
    LoadingItemError(QString itemId, const QString& message) : Exception(message), ItemId(std::move(itemId)) {}

    QString ItemId;
};

struct LoadingItemOptions {
    QString ItemId;
    QString BaseUrl;
    /// Empty for none.
    QString MirrorUrl;
    int MaxTries = 0;
    int TimeoutMillis = 0;
};

/// One download of a `MassLoader`: `MaxTries` times from its base URL, then as often from its mirror.
class LoadingItem : public Object {
public:
    explicit LoadingItem(LoadingItemOptions options) : _options(std::move(options)) {}

    /// Once only. The promise reports progress, and never settles after `Cancel`.
    Promise<> Start();
    void Cancel();

    const QString& ItemId() const { return _options.ItemId; }
    float Progress() const { return _progress; }
    const QString& FaultReason() const { return _faultReason; }

    bool Cancelled() const { return _cancellation.IsCancellationRequested(); }
    bool Created() const { return _state == LoadingState::CREATED && !Cancelled(); }
    bool InProgress() const { return _state == LoadingState::IN_PROGRESS && !Cancelled(); }
    bool Completed() const { return _state == LoadingState::COMPLETED; }
    bool Fault() const { return _state == LoadingState::ERROR; }
    bool Finished() const { return Completed() || Fault() || Cancelled(); }

protected:
    /// One try.
    virtual Task<> StartLoading(QString url) = 0;

    /// The body at `url`, with `progressPart` of the item's progress. A transfer that stalls for the time-out begins
    /// again, which does not count as a try.
    Task<QByteArray> DownloadWatched(QString url, float progressPart);

    void ReportProgress(float progress);
    bool FirstTry() const { return _tryCount == 0; }
    int TimeoutMillis() const { return _options.TimeoutMillis; }
    CancellationToken Token() const { return _cancellation.Token(); }

private:
    Task<> Run(Promise<> promise);
    Task<> Load();

    LoadingItemOptions _options;
    LoadingState _state = LoadingState::CREATED;
    int _tryCount = 0;
    float _progress = 0;
    QString _faultReason;
    CancellationSource _cancellation;
    std::optional<Promise<>> _loadingPromise;
};

} // namespace Taleon
