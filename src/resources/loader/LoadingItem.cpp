/*
 * Runs one download through its tries and keeps the state that MassLoader polls. Start launches
 * Run, which awaits Load; Load calls the subclass's StartLoading once per try, first on the base
 * URL and later on the mirror. Cancellation lives in the token, not in the state.
 */
#include "resources/loader/LoadingItem.h"

#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"
#include "platform/device/SystemInfo.h"
#include "platform/net/Http.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("LoadingItem");

} // namespace

Promise<> LoadingItem::Start() {
    if (_state != LoadingState::CREATED) {
        throw InvalidOperationException("Already started");
    }
    _state = LoadingState::IN_PROGRESS;
    const Promise<> promise = _loadingPromise.emplace();
    Run(promise).Forget();
    return promise;
}

void LoadingItem::Cancel() {
    // Dropped before the token fires, so that nothing the cancellation sets off can still report
    // progress.
    _loadingPromise.reset();
    _cancellation.Cancel();
}

void LoadingItem::ReportProgress(float progress) {
    _progress = progress;
    if (const auto promise = _loadingPromise) {
        promise->ReportProgress(progress);
    }
}

Task<> LoadingItem::Run(Promise<> promise) {
    std::exception_ptr failure;
    try {
        co_await Load();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (Cancelled()) {
        co_return;
    }
    // The state must be set before the promise's handlers run, because MassLoader reads it there
    // to decide whether the whole load has finished.
    _state = failure ? LoadingState::ERROR : LoadingState::COMPLETED;
    if (failure) {
        _faultReason = ExceptionMessage(failure);
    }
    _loadingPromise.reset();
    promise.Reject(failure);
}

Task<> LoadingItem::Load() {
    const int allowedTries = _options.MirrorUrl.isEmpty() ? _options.MaxTries : 2 * _options.MaxTries;
    while (true) {
        // Thrown outside the inner try block, so a lost network ends the load whatever tries are
        // left.
        if (!SystemInfo::IsNetworkReachable()) {
            throw Exception("Internet not reachable");
        }
        // With MaxTries 3 and a mirror, counts 0 to 2 use the base URL and 3 to 5 the mirror; the
        // sixth failure is final. FirstTry keeps the opening try on the base URL even when
        // MaxTries is 0.
        const bool onMirror = !FirstTry() && _tryCount >= _options.MaxTries;
        try {
            co_await StartLoading(onMirror ? _options.MirrorUrl : _options.BaseUrl);
            if (onMirror) {
                LOG->Info(LogRecord::Create("MirrorUrl upload was successful. MirrorUrl=" + _options.MirrorUrl +
                                            ". BaseUrl=" + _options.BaseUrl)
                              .Tag("NetError", "true")
                              .Tag("ResolvedByIp", "true"));
            }
            co_return;
        } catch (const std::exception&) {
            if (Cancelled() || ++_tryCount >= allowedTries) {
                throw;
            }
        }
    }
}

Task<QByteArray> LoadingItem::DownloadWatched(QString url, float progressPart) {
    while (true) {
        // Fresh for each transfer, so a late report from a dropped one cannot vouch for its
        // successor.
        const auto advanced = std::make_shared<bool>();
        const auto onProgress = Bind(this, [this, advanced, progressPart](qint64 received, qint64 total) {
            *advanced = true;
            if (total > 0 && progressPart > 0) {
                ReportProgress(progressPart * float(received) / float(total));
            }
        });
        const CancellationSource transfer = CancellationSource::Linked({Token()});
        const Task<HttpResponse> request = Http::Send({.Url = url, .OnProgress = onProgress}, transfer.Token());
        // Waits in windows of the time-out and clears the flag after each. At 10,000 ms, a
        // transfer whose last bytes came at 4 s passes the window ending at 10 s and is dropped at
        // 20 s.
        while (!co_await CompletesWithin(request, float(TimeoutMillis()) / 1000) && std::exchange(*advanced, false)) {
        }

        if (request.IsCompleted()) {
            const HttpResponse response = request.GetResult();
            if (response.IsSuccess()) {
                co_return response.Body;
            }
            const QString message = response.Error.isEmpty() ? "Unknown error" : response.Error;
            LOG->Debug("Error at load item " + ItemId() + ":" + message);
            throw LoadingItemError(ItemId(), message);
        }
        LOG->Debug("Restart binary loading");
        transfer.Cancel();
    }
}

} // namespace Taleon
