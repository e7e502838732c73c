#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "resources/bundles/RefusedBundle.h"
#include "resources/download/AbstractLoader.h"

namespace Taleon {

class AssetLoader;
class AssetLoadResult;
class BundleVersions;
class BundleVersionsDescriptor;
class IBundleMetrics;
class IManifestConfig;
class LoaderItem;
class ResourcePackManager;

/// One bundle that a `BundleLoader` is asked for, with what the versions file says of it.
struct BundleInfo {
    QString Name;
    bool NotUnloadable = false;
    QString Hash;
    float Size = 0;
    quint32 Crc = 0;

    QString DownloadPath() const { return Name + '_' + Hash + ".bundle"; }
    QString LocalFilePath() const { return Name + ".bundle"; }
};

/// Brings a set of bundles up to date on the device and registers them as resource packs.
class BundleLoader : public AbstractLoader<BundleLoader> {
public:
    static void Describe(Injections<BundleLoader>& d);

    BundleLoader* BundlesUrl(const QString& url) { return Url(url); }
    BundleLoader* BundlesDir(const QString& dir) { return Set(_bundlesDir, dir); }
    BundleLoader* AddBundle(const QString& name, bool notUnloadable);

    template <class Names = QStringList>
    BundleLoader* AddBundles(const Names& names, bool notUnloadable) {
        for (const QString& name : names) {
            AddBundle(name, notUnloadable);
        }
        return this;
    }

    template <class Names = QStringList>
    BundleLoader* ExcludeBundles(const Names& names) {
        for (const QString& name : names) {
            _excluded.insert(name);
        }
        return this;
    }

    /// Asks for every bundle of the server, as not unloadable, in place of those added.
    BundleLoader* All() { return Set(_loadAll, true); }
    /// Whether a bundle that cannot be downloaded fails the run. Otherwise its old file, if any, is used.
    BundleLoader* StopAtError(bool value) { return Set(_stopAtError, value); }
    /// Whether a bundle whose file is there but refused is left out, logged with its reason, in place of failing the
    /// load; `Refused` names those. A bundle that could not be fetched at all is not one of them.
    BundleLoader* LeaveOutRefused(bool value) { return Set(_leaveOutRefused, value); }
    /// Downloads whatever is on the device.
    BundleLoader* IgnoreCache(bool value) { return Set(_ignoreCache, value); }
    /// Downloads what is missing, but nothing that is merely out of date.
    BundleLoader* IgnoreHash(bool value) { return Set(_ignoreHash, value); }

    /// The megabytes that `Load` would download, to one decimal.
    Task<float> GetDownloadSize();
    Task<> Load();
    /// Registers bundles unpacked from the application's package. One that fails is logged and passed over.
    Task<> TryRegisterLocalBundles(QSet<QString> ids);

    /// In bytes.
    float GetCurrentProgress() const;
    QStringList GetLoadedBundles() const;
    /// Those left out by the latest `Load`, in the order of the versions file.
    const std::vector<RefusedBundle>& Refused() const { return _refused; }
    void LogDownloadSpeed(float sizeMb) const;

private:
    void Awake() override;
    Ref<AssetLoader> PrepareAssetLoader(bool hasRandomParam, bool stopAtError);
    Task<Ref<BundleVersionsDescriptor>> LoadBundleVersionsDescriptor();
    std::vector<BundleInfo> GetBundles(const BundleVersionsDescriptor& versions) const;
    std::vector<BundleInfo> PrepareBundles(const BundleVersionsDescriptor& versions) const;
    bool NeedsDownload(const BundleInfo& bundle, const BundleVersions& record,
                       const BundleVersionsDescriptor& versions) const;
    /// A pack that must stay loaded and did not load: why, and whether its file was there to be read.
    struct FailedPack {
        BundleInfo Bundle;
        std::exception_ptr Failure;
        bool HadFile = false;
    };
    struct RegisterOutcome {
        std::vector<FailedPack> Failed;
    };

    Task<AssetLoadResult> Download(std::vector<BundleInfo> bundles);
    Task<RegisterOutcome> RegisterBundles(std::vector<BundleInfo> bundles, AssetLoadResult result,
                                          Ref<BundleVersionsDescriptor> versions);
    /// Those whose file was on the device before this run, and not fetched by it.
    QSet<QString> CachedBundles(const std::vector<BundleInfo>& bundles, const AssetLoadResult& result) const;
    /// Those of the cache that failed to load and whose file their pack has dropped.
    std::vector<BundleInfo> DamagedCachedBundles(const std::vector<FailedPack>& failed,
                                                 const QSet<QString>& cached) const;
    /// Moves the refused packs from `outcome` into `_refused`, when they may be left out, and logs each.
    void LeaveOutRefused(RegisterOutcome& outcome);
    void AddPack(const QString& name);
    QString GetFilePath(const QString& name) const;
    void LogLoadError(const LoaderItem& item) const;

    Ref<ResourcePackManager> _packManager;
    Ref<IBundleMetrics> _metrics;
    Ref<IManifestConfig> _config;
    std::vector<BundleInfo> _bundles;
    QSet<QString> _excluded;
    QString _bundlesDir;
    bool _stopAtError = false;
    bool _loadAll = false;
    bool _ignoreCache = false;
    bool _ignoreHash = false;
    bool _leaveOutRefused = false;
    std::vector<RefusedBundle> _refused;
    qint64 _startMs = 0;
    qint64 _endMs = 0;
    Ref<BundleVersionsDescriptor> _versions;
    Ref<AssetLoader> _loader;
};

} // namespace Taleon
