/*
 * Keeps a limited number of items downloading and settles one promise for the whole batch. Start
 * calls LoadNext once per connection; when an item ends without stopping the batch, its handler
 * calls LoadNext again, which starts a waiting item or lets CheckFinish settle the promise. A
 * filled _loadingPromise marks a running load, and it is emptied before the promise settles, so
 * later events find nothing to settle.
 */
#include "resources/loader/MassLoader.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("MassLoader");

QString DescribeFaults(const LoadingCollection& items) {
    QStringList faults;
    for (const Ref<LoadingItem>& item : items.GetFaultItems()) {
        faults << "['" + item->ItemId() + "': " + item->FaultReason() + "]";
    }
    return "Finished with fault items: [" + faults.join(',') + "] and cancelled items [" +
           LoadingCollection::IdsOf(items.GetCancelledItems()) + "]";
}

} // namespace

Ref<MassLoader> MassLoader::AddItem(const QString& itemId, const QString& path, LoadingType type) {
    // The path alone must not become a mirror URL, because a non-empty one doubles the item's
    // tries.
    const QString mirrorUrl = _mirrorUrl.isEmpty() ? QString() : _mirrorUrl + path;
    _items.Add(LoadingTypeExtension::Create(type, {itemId, _baseUrl + path, mirrorUrl, _maxTries, _timeoutMillis}));
    return this;
}

Promise<LoadingCollection> MassLoader::Start() {
    if (_started) {
        throw InvalidOperationException("loader already started");
    }
    // _started stays false here, so items can still be added and Start called again.
    if (_items.Items().empty()) {
        return Promise<LoadingCollection>::Resolved(LoadingCollection());
    }
    _started = true;
    const Promise<LoadingCollection> promise = _loadingPromise.emplace();
    // With 2 connections and 5 items, two start here and the other three as earlier ones end.
    for (int connection = 0; connection < _maxConnections; ++connection) {
        LoadNext();
    }
    return promise;
}

LoadingCollection MassLoader::Stop() {
    if (std::exchange(_loadingPromise, std::nullopt)) {
        _items.Cancel();
    }
    return _items;
}

void MassLoader::LoadNext() {
    if (CheckFinish()) {
        return;
    }
    const Ref<LoadingItem> item = _items.GetNextItem();
    // Other connections may still be busy; the item that ends last settles the load.
    if (!item) {
        return;
    }
    // A running item keeps the loader, so that a caller need hold only the promise.
    const Ref<MassLoader> self = this;
    item->Start()
        .Progress([self](float) { self->OnItemProgress(); })
        .Done(
            [self] { self->LoadNext(); },
            [self, itemId = item->ItemId()](const std::exception_ptr& failure) { self->OnItemError(failure, itemId); });
}

void MassLoader::OnItemProgress() const {
    float sum = 0;
    for (const Ref<LoadingItem>& item : _items.Items()) {
        sum += item->Progress();
    }
    if (const auto promise = _loadingPromise) {
        // Every item weighs the same: of four, two done and one half done give 2.5 / 4 = 0.625.
        promise->ReportProgress(sum / float(_items.Items().size()));
    }
}

void MassLoader::OnItemError(const std::exception_ptr& failure, const QString& itemId) {
    const QString type = ShortTypeName(ExceptionTypeName(failure));
    const QString message = ExceptionMessage(failure);
    if (!_stopOnError) {
        LOG->Debug("Item load error " + type + " with message '" + message + "' ");
        LoadNext();
    } else if (const auto promise = _loadingPromise) {
        const QString subject = ExceptionAs<LoadingItemError>(failure) ? "Item " + itemId + " loading error"
                                                                       : "Items loading error " + type;
        // Stop empties the member and cancels the items first; the local copy of the promise is
        // then rejected with their states.
        promise->Reject(LoaderError(Stop(), subject + " with message " + message));
    } else {
        LOG->Error("No loading in progress. itemId=" + itemId + ", baseUrl=" + _baseUrl + ", mirrorUrl=" + _mirrorUrl,
                   failure);
    }
}

bool MassLoader::CheckFinish() {
    // No running load counts as finished, which keeps LoadNext from starting items after Stop.
    if (!_loadingPromise) {
        return true;
    }
    if (!_items.IsFinished()) {
        return false;
    }
    const Promise<LoadingCollection> promise = *std::exchange(_loadingPromise, std::nullopt);
    if (_items.IsCompleted()) {
        promise.Resolve(_items);
    } else {
        promise.Reject(LoaderError(_items, DescribeFaults(_items)));
    }
    return true;
}

} // namespace Taleon
