#pragma once

#include "resources/packs/ResourcePack.h"

namespace Taleon {

class AssetBundle;

/// A pack over one bundle file. Nothing is read before `LoadPack`, and a file that does not load is deleted.
class BundleFilePack : public ResourcePack {
public:
    BundleFilePack(QString name, QString path) : _packName(std::move(name)), _path(std::move(path)) {}

    /// Removes the folder that holds `path`, if it is empty.
    static void RemoveEmptyDirectory(const QString& path);

    const QString& PackName() const { return _packName; }
    /// Replaces any file at `path`.
    void Move(const QString& path);

    bool IsPackLoaded() const override { return bool(_assetBundle); }
    /// Calls during one load share it.
    Promise<> LoadPack() override;
    void UnloadPack() override;
    QStringList GetAllAssetNames() const override;
    qint64 GetPackSize() override;

protected:
    const QString& Path() const { return _path; }
    bool IsLoading() const { return _loading && !_loading->IsCompleted(); }
    /// Throws while the pack is not loaded.
    Ref<AssetBundle> Bundle() const;

    /// Cleans up after a file that did not load, and words the failure.
    virtual QString DropFile() = 0;
    /// The load has ended, and meanwhile the pack was asked to unload. Throws to fail that load.
    virtual void OnLoadedUnwanted() const {}

private:
    Promise<> ReadFile();

    QString _packName;
    QString _path;
    Ref<AssetBundle> _assetBundle;
    std::optional<Promise<>> _loading;
    bool _unloadRequested = false;
    qint64 _bundleSize = 0;
};

/// A bundle file anywhere on disk. Unloading it during a load fails that load.
class BundlePack final : public BundleFilePack {
public:
    using BundleFilePack::BundleFilePack;

    Task<Ref<Asset>> LoadResource(QString resourceName, AssetKind kind) override;
    Task<Ref<Asset>> LoadPreview(QString resourceName, AssetKind kind, int longestSide) override;

private:
    QString DropFile() override;
    void OnLoadedUnwanted() const override;
};

/// A file of the bundle folder. One that does not load also leaves the version record, and so is downloaded again.
class DiskBundlePack final : public BundleFilePack {
public:
    using BundleFilePack::BundleFilePack;

    Task<Ref<Asset>> LoadResource(QString resourceName, AssetKind kind) override;
    Task<Ref<Asset>> LoadPreview(QString resourceName, AssetKind kind, int longestSide) override;

    /// The name by which the bundle knows an asset.
    QString ResolvePath(const QString& resourceName) const;
    /// Forgets the pack's build and deletes its file.
    void ClearCache() const;
    /// False once a file that did not load has been dropped.
    bool HasFile() const;

private:
    QString DropFile() override;
    /// The asset that `load` takes from the loaded bundle by its resolved name; a failure is logged.
    Task<Ref<Asset>> LoadResolved(QString resourceName, std::function<Task<Ref<Asset>>(AssetBundle&, QString)> load);
};

} // namespace Taleon
