#pragma once

#include "resources/loader/LoadingCollection.h"
#include "resources/loader/LoadingItems.h"

namespace Taleon {

/// Downloads a list of texts, configurations and bundles over a limited number of connections, once.
/// It needs no scene; the game's own downloads go through `AssetLoader`.
class MassLoader final : public Object {
public:
    static Ref<MassLoader> Create() { return New<MassLoader>(); }

    /// URLs, tries and the time-out apply to the items that are added afterwards.
    Ref<MassLoader> BaseUrl(const QString& url) { return Set(_baseUrl, url); }
    Ref<MassLoader> MirrorUrl(const QString& url) { return Set(_mirrorUrl, url); }
    Ref<MassLoader> MaxConnections(int count) { return Set(_maxConnections, count); }
    Ref<MassLoader> TimeoutMillis(int millis) { return Set(_timeoutMillis, millis); }
    Ref<MassLoader> MaxTries(int count) { return Set(_maxTries, count); }
    /// Whether the first item that fails cancels the others.
    Ref<MassLoader> StopOnError(bool stop) { return Set(_stopOnError, stop); }
    Ref<MassLoader> AddItem(const QString& itemId, const QString& path, LoadingType type);

    /// Reports progress, and rejects with a `LoaderError` unless every item arrives.
    Promise<LoadingCollection> Start();
    /// Cancels the items; the promise then never settles.
    LoadingCollection Stop();

private:
    template <class T>
    Ref<MassLoader> Set(T& setting, const T& value) {
        setting = value;
        return this;
    }

    void LoadNext();
    void OnItemProgress() const;
    void OnItemError(const std::exception_ptr& failure, const QString& itemId);
    bool CheckFinish();

    LoadingCollection _items;
    QString _baseUrl;
    QString _mirrorUrl;
    int _maxConnections = 1;
    int _maxTries = 3;
    int _timeoutMillis = 10'000;
    bool _stopOnError = false;
    bool _started = false;
    /// Empty unless a load is running.
    std::optional<Promise<LoadingCollection>> _loadingPromise;
};

} // namespace Taleon
