#pragma once

#include "platform/async/Promise.h"
#include "platform/base/OrderedMap.h"
#include "resources/download/AbstractLoader.h"
#include "resources/download/AssetLoadResult.h"
#include "resources/download/LoaderItem.h"

namespace Taleon {

class BundleDescriptor;

/// Downloads a batch of named items, a few at a time, retrying each and falling back on a mirror.
/// Destroying the loader stops its downloads; a load that is still running then never settles.
class AssetLoader : public AbstractLoader<AssetLoader> {
public:
    using ItemCallback = Action<const LoaderItem&>;

    AssetLoader* AddText(const QString& id, const QString& path);
    /// A byte-order mark is dropped whatever `removeBom` says, and nothing else ever is.
    AssetLoader* AddConfig(const QString& id, const QString& path, bool removeBom = false);
    AssetLoader* AddSprite(const QString& id, const QString& path);
    AssetLoader* AddAudio(const QString& id, const QString& path);
    AssetLoader* AddBundle(const QString& id, const QString& path, const Ref<BundleDescriptor>& descriptor = nullptr);
    /// Saves the download as `fileName` in `dir`. The file that is there stays until a sound one replaces it.
    AssetLoader* AddDiskBundle(const QString& id, const QString& path, const QString& dir, const QString& fileName,
                               float size, quint32 crc = 0);

    AssetLoader* OnComplete(Action<AssetLoader&> onComplete) { return Set(_onComplete, std::move(onComplete)); }
    /// Hears of the item that stopped the load.
    AssetLoader* OnError(ItemCallback onError) { return Set(_onError, std::move(onError)); }
    /// Hears of the load's first failed try, even when that item later succeeds.
    AssetLoader* LogError(ItemCallback logError) { return Set(_logError, std::move(logError)); }
    AssetLoader* RandomParam(const QString& value) { return Set(_randomParam, value); }
    AssetLoader* AppendRandomParam(bool value) { return Set(_appendRandomParam, value); }
    /// Without it a load never fails: failed items are missing from the result.
    AssetLoader* StopAtError(bool value) { return Set(_stopAtError, value); }

    Promise<AssetLoadResult> Load();

    /// Bytes downloaded so far, of the items whose size is known.
    float Progress() const;
    /// The ids of the items that have settled, failed ones included.
    QStringList LoadedBundles() const;
    int ItemCount() const { return _items.Count(); }

private:
    void OnDestroy() override;

    AssetLoader* Add(Ref<LoaderItem> item, const QString& id, const QString& path, float size = 0);
    void TryLoad();
    Task<> LoadItem(Ref<LoaderItem> item);
    QString ResolveUrl(const LoaderItem& item) const;
    void CompleteLoad(LoaderItem& item, std::any resource);
    void FailLoad(const Ref<LoaderItem>& item, const std::exception_ptr& failure);
    void UpdateRetrying(LoaderItem& item, bool retrying);
    void CheckMirror(LoaderItem& item) const;
    void CheckComplete();
    void InvokeComplete();

    Action<AssetLoader&> _onComplete;
    ItemCallback _onError;
    ItemCallback _logError;
    OrderedMap<QString, Ref<LoaderItem>> _items;
    QHash<QString, AssetLoadResult::Asset> _assets;
    std::deque<Ref<LoaderItem>> _queue;
    bool _stopAtError = false;
    bool _appendRandomParam = true;
    QString _randomParam;
    int _downloadingCount = 0;
    int _retryingCount = 0;
    /// Empty once the load has been rejected or the loader destroyed.
    std::optional<TaskSource<AssetLoadResult>> _result;
};

} // namespace Taleon
