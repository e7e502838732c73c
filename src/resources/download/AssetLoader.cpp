/*
 * Downloads queued items, a limited number at a time, and settles one promise for them all. Items
 * are added first; `Load` then gives them their retries and starts the first tries. Each finished
 * try frees its place, lets `TryLoad` start the next item and has `CheckComplete` test whether
 * anything is waiting or running. `_items` keeps every item for progress, while `_queue` holds
 * those waiting for a try. Whoever settles `_result` takes it out first, so it is settled once.
 */
#include "resources/download/AssetLoader.h"

#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"
#include "resources/bundles/BundleVersionsDescriptor.h"
#include "resources/download/LoaderItems.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("AssetLoader");

} // namespace

AssetLoader* AssetLoader::AddText(const QString& id, const QString& path) {
    return Add(New<TextLoaderItem>(), id, path);
}

AssetLoader* AssetLoader::AddConfig(const QString& id, const QString& path, bool) {
    return Add(New<ConfigLoaderItem>(), id, path);
}

AssetLoader* AssetLoader::AddSprite(const QString& id, const QString& path) {
    return Add(New<SpriteLoaderItem>(), id, path);
}

AssetLoader* AssetLoader::AddAudio(const QString& id, const QString& path) {
    return Add(New<AudioLoaderItem>(), id, path);
}

AssetLoader* AssetLoader::AddBundle(const QString& id, const QString& path, const Ref<BundleDescriptor>& descriptor) {
    return Add(New<BundleLoaderItem>(descriptor ? descriptor->Crc : 0), id, path, descriptor ? descriptor->Size : 0);
}

AssetLoader* AssetLoader::AddDiskBundle(const QString& id, const QString& path, const QString& dir,
                                        const QString& fileName, float size, quint32 crc) {
    return Add(New<DiskBundleLoaderItem>(dir, fileName, crc), id, path, size);
}

Promise<AssetLoadResult> AssetLoader::Load() {
    const Promise<AssetLoadResult> promise = _result.emplace().GetTask();
    for (const Ref<LoaderItem>& item : _queue) {
        // Set here and not in `Add`, so that `MaxRetryCount` may also be chained after the items.
        item->RetryCount = _settings.MaxRetryCount;
    }
    TryLoad();
    // With no items no try ever runs, and this call alone completes the load.
    CheckComplete();
    return promise;
}

float AssetLoader::Progress() const {
    float sum = 0;
    for (const auto& [id, item] : _items) {
        sum += item->Progress;
    }
    // A sum, not a share: items at 1, 0.5 and 0 give 1.5.
    return sum;
}

QStringList AssetLoader::LoadedBundles() const {
    QStringList ids;
    for (const auto& [id, item] : _items) {
        // Items that failed for good count too, as `CompleteLoad` marks them as well.
        if (item->Completed) {
            ids << id;
        }
    }
    return ids;
}

void AssetLoader::OnDestroy() {
    AbstractLoader::OnDestroy();
    _queue.clear();
    _onComplete = {};
    _onError = {};
    _logError = {};
    // `_result` is already empty when the old value is destroyed, so code that this sets off finds
    // nothing to settle.
    std::exchange(_result, std::nullopt);
}

AssetLoader* AssetLoader::Add(Ref<LoaderItem> item, const QString& id, const QString& path, float size) {
    item->Id = id;
    item->Path = path;
    item->Size = size;
    _items.Set(id, item);
    _queue.push_back(std::move(item));
    return this;
}

void AssetLoader::TryLoad() {
    // With a limit of 3 and five items, three start and two wait until a place is free.
    while (!_queue.empty() && _downloadingCount < _settings.MaxDownloadingCount) {
        const Ref<LoaderItem> item = _queue.front();
        _queue.pop_front();
        LoadItem(item).Forget();
    }
}

Task<> AssetLoader::LoadItem(Ref<LoaderItem> item) {
    ++_downloadingCount;
    // A try that fails at once must not be repeated within the same call, possibly for ever.
    if (item->Retrying) {
        co_await NextFrame(DestroyToken());
    }
    item->Url = ResolveUrl(*item);
    LOG->Trace("start downloading, id: " + item->Id + ", url: " + item->Url);
    const qint64 startMs = FrameClock::NowMs();

    const Promise<std::any> attempt = item->Load(item->Url, DestroyToken());
    // Waits for the end of the try without throwing; the outcome is read from the promise's state
    // below.
    co_await attempt.Then([] {}).Catch([](const std::exception_ptr&) {});
    if (IsDestroyed()) {
        co_return;
    }

    if (const std::exception_ptr failure = attempt.State()->Failure()) {
        FailLoad(item, failure);
    } else {
        LOG->Trace(QString("downloading completed, id: %1, url:%2, time: %3 ms")
                       .arg(item->Id, item->Url, QString::number(FrameClock::NowMs() - startMs)));
        CompleteLoad(*item, attempt.GetResult());
    }
    // A failed item that may retry is back in the queue by now, so `CheckComplete` cannot take the
    // load for finished.
    --_downloadingCount;
    TryLoad();
    CheckComplete();
}

QString AssetLoader::ResolveUrl(const LoaderItem& item) const {
    const QString& base = item.MirrorTrying ? _settings.MirrorUrl : _settings.Url;
    const QString url = base.isEmpty() ? item.Path : base + '/' + item.Path;
    // Base "b", path "p" and random value "7" give "b/p?r=7".
    return _appendRandomParam && !_randomParam.isEmpty() ? url + "?r=" + _randomParam : url;
}

void AssetLoader::CompleteLoad(LoaderItem& item, std::any resource) {
    UpdateRetrying(item, false);
    _assets[item.Id] = {item.Id, item.Path, item.Error, std::move(resource)};
    item.Completed = true;
}

void AssetLoader::FailLoad(const Ref<LoaderItem>& item, const std::exception_ptr& failure) {
    LOG->Warn("downloading asset failed. id: " + item->Id + ", path: " + item->Path + ", url=" + item->Url, failure);
    // Taking the callback out means that only the first failed try of this loader is reported to
    // it.
    if (const ItemCallback logError = std::exchange(_logError, {})) {
        logError(*item);
    }
    if (item->CanRetry()) {
        UpdateRetrying(*item, true);
        _queue.push_back(item);
        return;
    }
    // Must precede `CompleteLoad`, which copies the flag into the result.
    item->Error = true;
    CompleteLoad(*item, {});
    if (_stopAtError && _result) {
        // Once the result is taken, `InvokeComplete` finds none and cannot report success after
        // this failure.
        const auto result = std::exchange(_result, std::nullopt);
        if (_onError) {
            _onError(*item);
        }
        result->TrySetException(Exception("asset loading failed at item: " + item->Id));
    }
}

void AssetLoader::UpdateRetrying(LoaderItem& item, bool retrying) {
    if (retrying) {
        ++item.TotalRetryCount;
        // A negative count, such as `RETRY_FOR_EVER`, is left as it is and never runs down.
        if (item.RetryCount > 0) {
            --item.RetryCount;
        }
    }
    CheckMirror(item);
    const bool wasRetrying = std::exchange(item.Retrying, retrying);
    // Adds 1 when an item starts retrying, takes 1 off when it stops, and changes nothing when it
    // fails again, so each item counts once.
    _retryingCount += int(retrying) - int(wasRetrying);
    if ((retrying || wasRetrying) && _settings.OnRetry) {
        _settings.OnRetry(_retryingCount > 0);
    }
}

void AssetLoader::CheckMirror(LoaderItem& item) const {
    // With a limit of 2 the second failed try sets the flag, and the third try goes to the mirror.
    if (item.TotalRetryCount >= _settings.MaxTriesBeforeMirrorSwitch && !_settings.MirrorUrl.isEmpty()) {
        item.MirrorTrying = true;
    }
}

void AssetLoader::CheckComplete() {
    if (!_queue.empty() || _downloadingCount > 0) {
        return;
    }
    // Deferred to a fixed update, so that a load without items still returns its promise before
    // completing.
    FrameClock::Add(FramePhase::FIXED_UPDATE, [complete = Bind(this, &AssetLoader::InvokeComplete)]() mutable {
        complete();
        return false;
    });
}

void AssetLoader::InvokeComplete() {
    // `CheckComplete` can schedule this more than once; later runs find no result and do nothing.
    const auto result = std::exchange(_result, std::nullopt);
    if (!result) {
        return;
    }
    if (_onComplete) {
        _onComplete(*this);
    }
    result->TrySetResult(AssetLoadResult(_assets));
}

} // namespace Taleon
