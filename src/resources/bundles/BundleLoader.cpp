/*
 * Brings the requested bundles up to date on disk and registers them as packs. `Load` gets the
 * versions list, downloads what the disk or the local record shows to be missing or stale, records
 * the new versions and then registers the packs. Cached files that turn out damaged get one more
 * download, and what still fails is left out or rethrown. `_loader` is the latest loader, from
 * which progress is read, while `_startMs` and `_endMs` time the downloading for
 * `LogDownloadSpeed`. `Awake` has to run first, as it provides the pack manager and the optional
 * services.
 */
#include "resources/bundles/BundleLoader.h"

#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/FileUtils.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Numbers.h"
#include "platform/scene/SceneObject.h"
#include "resources/bundles/BundleLoaderServices.h"
#include "resources/bundles/BundleVersions.h"
#include "resources/download/AssetLoader.h"
#include "resources/packs/BundlePack.h"
#include "resources/packs/ResourcePackManager.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("BundleLoader");

constexpr auto VERSIONS_ID = "versions";
constexpr auto VERSIONS_FILE = "assetBundlesVersions.xml";
// In megabytes, so about 51 KB: `LogDownloadSpeed` sends nothing for less.
constexpr float SMALLEST_TIMED_DOWNLOAD_MB = 0.05F;

// The name becomes part of a path under `_bundlesDir`, so it has to stay inside that directory.
bool IsSafe(const BundleInfo& bundle) {
    return FileUtils::IsConfinedPath(bundle.Name);
}

/// The innermost message of a failure: what the reader found wrong, below the pack's own words.
QString ReasonOf(const std::exception_ptr& failure) {
    const auto* own = ExceptionAs<Exception>(failure);
    return own && own->InnerException() ? ReasonOf(own->InnerException()) : ExceptionMessage(failure);
}

QStringList NamesOf(const std::vector<BundleInfo>& bundles) {
    QStringList names;
    for (const BundleInfo& bundle : bundles) {
        names << bundle.Name;
    }
    return names;
}

// Asks for the whole collection and takes its first member, so a service that nobody registered
// comes out as null.
template <class T>
Ref<T> ResolveOptional() {
    const std::vector<Ref<T>> services = AppContext::RequireContainer().ResolveCollection<T>();
    return services.empty() ? nullptr : services.front();
}

} // namespace

void BundleLoader::Describe(Injections<BundleLoader>& d) {
    d.Inject(&BundleLoader::_packManager);
}

void BundleLoader::Awake() {
    AppContext::Inject(*this);
    _metrics = ResolveOptional<IBundleMetrics>();
    _config = ResolveOptional<IManifestConfig>();
}

// Keeps only the name and the flag; `GetBundles` adds hash, size and checksum from the versions
// list later. A name added twice is kept twice.
BundleLoader* BundleLoader::AddBundle(const QString& name, bool notUnloadable) {
    _bundles.push_back({name, notUnloadable});
    return this;
}

// Counts only the bundles that `Load` would fetch now, so it is zero when all are up to date.
Task<float> BundleLoader::GetDownloadSize() {
    const auto versions = co_await LoadBundleVersionsDescriptor();
    float bytes = 0;
    for (const BundleInfo& bundle : PrepareBundles(*versions)) {
        bytes += bundle.Size;
    }
    co_return SizeUtils::ConvertByteToMbyte(bytes);
}

Task<> BundleLoader::Load() {
    _refused.clear();
    const auto versions = co_await LoadBundleVersionsDescriptor();
    _startMs = FrameClock::NowMs();
    const AssetLoadResult result = co_await Download(PrepareBundles(*versions));
    _endMs = FrameClock::NowMs();
    // The whole list this time, since bundles that needed no download must get their packs too.
    const std::vector<BundleInfo> bundles = GetBundles(*versions);
    // Worked out before any pack loads: a pack that fails drops its file, which would then no
    // longer look cached.
    const QSet<QString> cached = CachedBundles(bundles, result);
    RegisterOutcome outcome = co_await RegisterBundles(bundles, result, versions);
    // A file from an earlier run that does not load has been deleted and forgotten by its pack. Fetching it now spares
    // the reader a failure and a retry; a file fetched in this run that does not load is the server's fault.
    const std::vector<BundleInfo> damaged = DamagedCachedBundles(outcome.Failed, cached);
    // Equal sizes mean that every failure is a damaged cached file, so replacing `outcome` below
    // loses no other failure. With two failures of which one is damaged, 1 and 2 differ and
    // nothing is fetched again.
    if (!damaged.empty() && damaged.size() == outcome.Failed.size()) {
        LOG->Warn("Bundles in the cache did not load and are fetched again: " + NamesOf(damaged).join(", "));
        const AssetLoadResult again = co_await Download(damaged);
        _endMs = FrameClock::NowMs();
        outcome = co_await RegisterBundles(damaged, again, versions);
    }
    LeaveOutRefused(outcome);
    if (!outcome.Failed.empty()) {
        // Only the first failure in list order is thrown, after every pack has been tried.
        std::rethrow_exception(outcome.Failed.front().Failure);
    }
}

// Registers packs without downloading them. Each id has its own `try`, so one that fails is logged
// and the rest go on; a failure to get the versions list is not caught and ends the whole call.
Task<> BundleLoader::TryRegisterLocalBundles(QSet<QString> ids) {
    const auto versions = co_await LoadBundleVersionsDescriptor();
    for (const QString& id : ids) {
        try {
            AddPack(id);
            co_await _packManager->RegisterNotUnloadablePackName(id);
            // Read after the load and anew for each id: a pack that failed earlier has removed its
            // own entry, and saving an older copy would bring that entry back.
            BundleVersions record = BundleVersions::Load();
            record.Override(id, *versions);
            record.Save();
            LOG->Trace("Registred Success, name: " + id);
        } catch (const std::exception& error) {
            LOG->Error("Registred Fail, name: " + id, error);
        }
    }
}

float BundleLoader::GetCurrentProgress() const {
    return _loader.Get() ? _loader->Progress() : 0;
}

QStringList BundleLoader::GetLoadedBundles() const {
    return _loader.Get() ? _loader->LoadedBundles() : QStringList();
}

// Divides the size by the time between the two stamps: 10 MB in 4000 ms gives 10 * 1024 / 4 = 2560
// kilobytes per second. A time under one millisecond is skipped, which also keeps zero out of the
// division. A failure to send is only logged.
void BundleLoader::LogDownloadSpeed(float sizeMb) const {
    const qint64 durationMs = _endMs - _startMs;
    if (sizeMb < SMALLEST_TIMED_DOWNLOAD_MB || durationMs < 1) {
        return;
    }
    try {
        const int kilobytesPerSecond = Numbers::TruncateToInt(sizeMb * 1024 / (double(durationMs) / 1000));
        LOG->Trace("Send to vg point: bundle.speed, value = " + QString::number(kilobytesPerSecond));
        _metrics->SendPoint("bundle.speed", kilobytesPerSecond);
    } catch (const std::exception&) {
        LOG->Warn("LogDownloadSpeed: " + DescribeException(std::current_exception()));
    }
}

// Adds a new component to the owner at each call, and the caller has to destroy it. The loader of
// the versions list also lands in `_loader`, so progress read meanwhile is that of the list.
Ref<AssetLoader> BundleLoader::PrepareAssetLoader(bool hasRandomParam, bool stopAtError) {
    _loader = Owner()->AddComponent<AssetLoader>();
    _loader->Settings(_settings)->StopAtError(stopAtError)->AppendRandomParam(hasRandomParam);
    if (_config) {
        _loader->RandomParam(_config->ManifestRandomParam());
    }
    return _loader;
}

Task<Ref<BundleVersionsDescriptor>> BundleLoader::LoadBundleVersionsDescriptor() {
    // `_versions` is set only once the text has been parsed, so after a failure the next call
    // fetches the list again, and after a success it is reused.
    if (!_versions) {
        const Ref<AssetLoader> loader = PrepareAssetLoader(true, true);
        const Finally destroyLoader([&] { loader->DestroyComponent(); });
        const AssetLoadResult result = co_await loader->AddText(VERSIONS_ID, VERSIONS_FILE)->Load();
        _versions = BundleVersionsDescriptor::Parse(result.GetText(VERSIONS_ID).toUtf8());
    }
    co_return _versions;
}

std::vector<BundleInfo> BundleLoader::GetBundles(const BundleVersionsDescriptor& versions) const {
    std::vector<BundleInfo> bundles = _bundles;
    if (_loadAll) {
        bundles.clear();
        for (const auto& [id, descriptor] : versions.Descriptors()) {
            // Bundles taken from the list are all marked as not unloadable, so `RegisterBundles`
            // loads each one with a safe name.
            bundles.push_back({id, true});
        }
    }
    // Comes after the list is filled, so that exclusions also hold when everything is loaded.
    std::erase_if(bundles, [this](const BundleInfo& bundle) { return _excluded.contains(bundle.Name); });
    for (BundleInfo& bundle : bundles) {
        // A bundle that the versions list does not name stays in, with no hash, size or checksum
        // from it.
        if (const Ref<BundleDescriptor> listed = versions.GetDescriptor(bundle.Name)) {
            bundle = {bundle.Name, bundle.NotUnloadable, listed->Hash, listed->Size, listed->Crc};
        }
    }
    return bundles;
}

std::vector<BundleInfo> BundleLoader::PrepareBundles(const BundleVersionsDescriptor& versions) const {
    const BundleVersions record = BundleVersions::Load();
    std::vector<BundleInfo> bundles = GetBundles(versions);
    std::erase_if(bundles, [&](const BundleInfo& bundle) { return !NeedsDownload(bundle, record, versions); });
    return bundles;
}

bool BundleLoader::NeedsDownload(const BundleInfo& bundle, const BundleVersions& record,
                                 const BundleVersionsDescriptor& versions) const {
    // An unsafe name has to be answered here, because `GetFilePath` below throws for it.
    if (_ignoreCache || !IsSafe(bundle)) {
        return true;
    }
    if (_ignoreHash && !record.Exists(bundle.Name)) {
        LOG->Info("LOAD !localVersions.Exists(bundle.Name) = " + bundle.Name);
        return true;
    }
    // A missing file is always fetched. One that is there is fetched only when hashes count and
    // the recorded version differs from the listed one.
    return !QFile::exists(GetFilePath(bundle.Name)) || (!_ignoreHash && !record.Matches(bundle.Name, versions));
}

Task<AssetLoadResult> BundleLoader::Download(std::vector<BundleInfo> bundles) {
    // With every bundle up to date, a loader would only wait for the next frame to say that it fetched nothing; the
    // progress is then nothing fetched as well.
    if (bundles.empty()) {
        _loader = {};
        co_return AssetLoadResult();
    }
    const Ref<AssetLoader> loader = PrepareAssetLoader(false, _stopAtError);
    // Destroys the component on failure as well, once the result has been taken from it.
    const Finally destroyLoader([&] { loader->DestroyComponent(); });
    loader->LogError(Bind(this, &BundleLoader::LogLoadError));
    for (const BundleInfo& bundle : bundles) {
        loader->AddDiskBundle(bundle.Name, bundle.DownloadPath(), _bundlesDir, bundle.LocalFilePath(), bundle.Size,
                              bundle.Crc);
    }
    co_return co_await loader->Load();
}

Task<BundleLoader::RegisterOutcome> BundleLoader::RegisterBundles(std::vector<BundleInfo> bundles,
                                                                  AssetLoadResult result,
                                                                  Ref<BundleVersionsDescriptor> versions) {
    // Saved before any pack loads, and not again: a pack that fails to load removes its own entry.
    BundleVersions record = BundleVersions::Load();
    for (const BundleInfo& bundle : bundles) {
        // A bundle that was not fetched keeps its old entry, so a failed update still shows as
        // stale.
        if (result.ContainsDiskBundle(bundle.Name)) {
            record.Override(bundle.Name, *versions);
        }
    }
    record.Save();

    struct PackLoad {
        BundleInfo Bundle;
        Promise<> Load;
        bool HadFile = false;
    };
    std::vector<PackLoad> loads;
    for (const BundleInfo& bundle : bundles) {
        if (!IsSafe(bundle)) {
            continue;
        }
        AddPack(bundle.Name);
        // Other bundles are only added to the manager. They are not loaded here and so cannot
        // appear among the failures.
        if (bundle.NotUnloadable) {
            const bool hadFile = QFile::exists(GetFilePath(bundle.Name));
            // The load is started here and awaited in the loop below, so one pack need not finish
            // before the next begins.
            loads.push_back({bundle, _packManager->RegisterNotUnloadablePackName(bundle.Name), hadFile});
        }
    }
    // Every load is waited for, so that the failed ones are all known. A pack that fails drops its file, so whether
    // there was one to read is asked before.
    RegisterOutcome outcome;
    for (auto& [bundle, load, hadFile] : loads) {
        try {
            co_await load;
        } catch (const std::exception&) {
            outcome.Failed.push_back({bundle, std::current_exception(), hadFile});
        }
    }
    co_return outcome;
}

QSet<QString> BundleLoader::CachedBundles(const std::vector<BundleInfo>& bundles, const AssetLoadResult& result) const {
    QSet<QString> cached;
    for (const BundleInfo& bundle : bundles) {
        if (IsSafe(bundle) && !result.ContainsDiskBundle(bundle.Name) && QFile::exists(GetFilePath(bundle.Name))) {
            cached.insert(bundle.Name);
        }
    }
    return cached;
}

// Damaged means that the file was there before loading and is gone after the failure. A pack that
// failed but kept its file had some other trouble, and fetching it again is not tried.
std::vector<BundleInfo> BundleLoader::DamagedCachedBundles(const std::vector<FailedPack>& failed,
                                                           const QSet<QString>& cached) const {
    std::vector<BundleInfo> damaged;
    for (const FailedPack& pack : failed) {
        if (cached.contains(pack.Bundle.Name) && !QFile::exists(GetFilePath(pack.Bundle.Name))) {
            damaged.push_back(pack.Bundle);
        }
    }
    return damaged;
}

void BundleLoader::LeaveOutRefused(RegisterOutcome& outcome) {
    if (!_leaveOutRefused) {
        return;
    }
    // The predicate also records and logs each refusal, which works because `erase_if` calls it
    // once per element. Failures that had no file to read stay in `outcome`, so `Load` still
    // throws for them.
    std::erase_if(outcome.Failed, [this](const FailedPack& pack) {
        if (!pack.HadFile) {
            return false;
        }
        _refused.push_back({pack.Bundle.Name, ReasonOf(pack.Failure)});
        LOG->Error("The bundle '" + pack.Bundle.Name + "' is refused and left out: " + _refused.back().Reason);
        return true;
    });
}

void BundleLoader::AddPack(const QString& name) {
    // A loaded pack stays as it is, even when its file has just been fetched anew.
    if (!_packManager->IsPackLoaded(name)) {
        _packManager->AddResourcePack(name, New<DiskBundlePack>(name, GetFilePath(name)));
    }
}

QString BundleLoader::GetFilePath(const QString& name) const {
    // Only the name is known here, so `LocalFilePath` must not depend on hash or size: `Download`
    // calls it on the full record, and both have to give the same file.
    const BundleInfo bundle{name};
    if (!IsSafe(bundle)) {
        throw ArgumentException("Unsafe bundle name '" + name + "'");
    }
    return _bundlesDir + '/' + bundle.LocalFilePath();
}

void BundleLoader::LogLoadError(const LoaderItem& item) const {
    // Without metrics the trace line is left out too.
    if (!_metrics) {
        return;
    }
    LOG->Trace("Send to vg error: bundle_load, message: bundle load exception, bundle: " + item.Id +
               " url: " + item.Url);
    _metrics->SendError("bundle_load", "bundle load exception", {{"bundle", item.Id}, {"url", item.Url}});
}

} // namespace Taleon
