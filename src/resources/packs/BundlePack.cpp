/*
 * Loads bundle files on demand and hands out the assets in them. `LoadPack` starts one `ReadFile`
 * coroutine, and its promise is what callers share until it ends. When the file does not load, the
 * subclass's `DropFile` cleans up and supplies the text of the exception. `LoadResource` and
 * `LoadPreview` need a finished load, since the bundle is set only at the end of `ReadFile`. An
 * unload during a load only raises a flag, which `ReadFile` checks once the bundle has arrived.
 */
#include "resources/packs/BundlePack.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/Preconditions.h"
#include "resources/bundles/AssetBundle.h"
#include "resources/bundles/BundleVersions.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BundlePack");

} // namespace

void BundleFilePack::RemoveEmptyDirectory(const QString& path) {
    // `path` names a file; its parent folder is what goes. `rmdir` refuses a folder that still has
    // entries, so neighbouring files survive.
    QDir().rmdir(QFileInfo(path).path());
}

void BundleFilePack::Move(const QString& path) {
    // Without this check the `remove` below would delete the pack's own file.
    if (path == _path) {
        return;
    }
    // `QFile::rename` does not overwrite, so a file at the target has to go first.
    QFile::remove(path);
    if (!QFile::rename(_path, path)) {
        throw IOException("Could not move '" + _path + "' to '" + path + "'");
    }
    // `exchange` stores the new path and returns the old one, so it is the folder just left that
    // gets removed.
    RemoveEmptyDirectory(std::exchange(_path, path));
}

Promise<> BundleFilePack::LoadPack() {
    // A new request overrides an unload asked for during the same load: load, unload, load ends
    // with the bundle in memory.
    _unloadRequested = false;
    if (IsPackLoaded()) {
        return Promise<>::Resolved();
    }
    // `_loading` keeps its promise after completion, so a finished or failed load does not count
    // here and the file is read again.
    if (!IsLoading()) {
        _loading = ReadFile();
    }
    return *_loading;
}

void BundleFilePack::UnloadPack() {
    // A running read is not interrupted; with no read running the flag is cleared, as there is
    // nothing to discard later.
    _unloadRequested = IsLoading();
    if (std::exchange(_assetBundle, nullptr)) {
        LOG->Trace("Will unload bundlepack=" + _path);
    }
}

QStringList BundleFilePack::GetAllAssetNames() const {
    return Bundle()->GetAllAssetNames();
}

qint64 BundleFilePack::GetPackSize() {
    // Zero means not measured yet. Once known, the size is answered from the field, even if the
    // file is gone.
    if (_bundleSize == 0) {
        if (!QFile::exists(_path)) {
            throw FileNotFoundException("Could not find file '" + _path + "'");
        }
        _bundleSize = QFileInfo(_path).size();
    }
    return _bundleSize;
}

Ref<AssetBundle> BundleFilePack::Bundle() const {
    return Preconditions::CheckNotNull(_assetBundle, "Bundle not loaded yet");
}

Promise<> BundleFilePack::ReadFile() {
    LOG->Trace("Will load bundlepack=" + _path);
    Ref<AssetBundle> bundle;
    try {
        bundle = co_await AssetBundle::LoadFromFile(_path);
    } catch (const std::exception&) {
        // The file is dropped while the exception is built. `_assetBundle` stays null, so the next
        // `LoadPack` tries again.
        throw Exception(DropFile(), std::current_exception());
    }
    // Checked after the wait, because `UnloadPack` can run during it. This stands outside the
    // `try`, so an unwanted load does not cost the pack its file. If `OnLoadedUnwanted` returns,
    // the load succeeds but the pack stays unloaded.
    if (_unloadRequested) {
        OnLoadedUnwanted();
    } else {
        _assetBundle = bundle;
    }
}

Task<Ref<Asset>> BundlePack::LoadResource(QString resourceName, AssetKind kind) {
    // The local reference keeps the bundle alive through the wait, even if the pack is unloaded
    // meanwhile.
    const Ref<AssetBundle> bundle = Bundle();
    const Ref<Asset> asset = co_await bundle->LoadAsset(resourceName, kind);
    // A missing asset is logged here but still reaches the caller as null, not as an exception.
    if (!asset) {
        LOG->Error(QString("Resource '%1' of type '%2'not found in bundle: %3")
                       .arg(resourceName, EnumXmlName(kind), bundle->Name()));
    }
    co_return asset;
}

Task<Ref<Asset>> BundlePack::LoadPreview(QString resourceName, AssetKind kind, int longestSide) {
    const Ref<AssetBundle> bundle = Bundle();
    const Ref<Asset> asset = co_await bundle->LoadPreview(resourceName, kind, longestSide);
    if (!asset) {
        LOG->Error(QString("Preview '%1' of type '%2' not found in bundle: %3")
                       .arg(resourceName, EnumXmlName(kind), bundle->Name()));
    }
    co_return asset;
}

QString BundlePack::DropFile() {
    const QString where = "packname=" + PackName() + " path=" + Path();
    LOG->Warn((QFile::remove(Path()) ? "Load pack error. Deleted. " : "Load pack error. File not found. ") + where);
    return "Load pack error. " + where;
}

void BundlePack::OnLoadedUnwanted() const {
    // Fails the promise of `LoadPack`, so that its callers do not go on with a pack that has no
    // bundle.
    throw Exception("Load while unloading, packname=" + PackName() + ", path=" + Path());
}

Task<Ref<Asset>> DiskBundlePack::LoadResource(QString resourceName, AssetKind kind) {
    return LoadResolved(std::move(resourceName),
                        [kind](AssetBundle& bundle, QString path) { return bundle.LoadAsset(std::move(path), kind); });
}

Task<Ref<Asset>> DiskBundlePack::LoadPreview(QString resourceName, AssetKind kind, int longestSide) {
    return LoadResolved(std::move(resourceName), [kind, longestSide](AssetBundle& bundle, QString path) {
        return bundle.LoadPreview(std::move(path), kind, longestSide);
    });
}

Task<Ref<Asset>> DiskBundlePack::LoadResolved(QString resourceName,
                                              std::function<Task<Ref<Asset>>(AssetBundle&, QString)> load) {
    const QString path = ResolvePath(resourceName);
    try {
        // Tested inside the `try`, so that this failure is logged too, and says whether a load is
        // still running.
        if (!IsPackLoaded()) {
            throw Exception("loading: _loading = " + Numbers::ToText(IsLoading()) + "; IsPackLoaded = False");
        }
        // The temporary from `Bundle()` lives until the whole `co_await` expression ends, which
        // keeps the reference given to `load` valid during the wait.
        co_return co_await load(*Bundle(), path);
    } catch (const std::exception& error) {
        LOG->Warn("DiskBundlePack.LoadResource.DoLoad error load: resourceName = " + resourceName + " path = " + path,
                  error);
        throw;
    }
}

QString DiskBundlePack::ResolvePath(const QString& resourceName) const {
    const QString name = resourceName.toLower();
    // Only names with a folder get the prefix, and the pack name keeps its case: in pack "Icons",
    // "UI/Ok.png" becomes PREFIX + "/Icons/ui/ok.png", while "Ok.png" becomes just "ok.png".
    return name.contains('/') ? QStringList{AssetBundle::PREFIX, PackName(), name}.join('/') : name;
}

bool DiskBundlePack::HasFile() const {
    return QFile::exists(Path());
}

void DiskBundlePack::ClearCache() const {
    // The result is ignored: the record entry has to go even when there is no file left.
    QFile::remove(Path());
    BundleVersions record = BundleVersions::Load();
    record.Remove(PackName());
    record.Save();
}

QString DiskBundlePack::DropFile() {
    // Must be read before `ClearCache`, which deletes the file.
    const bool existed = QFile::exists(Path());
    ClearCache();
    return "could't load pack: " + PackName() + " from: " + Path() + ", file exist=" + Numbers::ToText(existed);
}

} // namespace Taleon
