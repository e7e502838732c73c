/*
 * Turns a request for one pack name into requests for that pack and its direct dependencies, which
 * the caching service counts. `LoadPack` and `FreePack` both get their list from `RequiredPacks`,
 * so calls must pair up for the counts to come out even. Packs have to be added before they are
 * requested, or `RequiredPacks` throws. `_loadPackCount` tracks loads in flight, so that
 * `FreeMemory` can leave its clean to `CompleteLoad`, which runs it when the last of them ends.
 */
#include "resources/packs/ResourcePackManager.h"

#include "core/logging/LoggerFactory.h"
#include "resources/packs/IResourcePackService.h"
#include "resources/packs/ResourcePack.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("ResourcePackManager");

} // namespace

void ResourcePackManager::Describe(Injections<ResourcePackManager>& d) {
    d.Inject(&ResourcePackManager::_resourcePackService);
}

void ResourcePackManager::AddResourcePack(const QString& packName, Ref<ResourcePack> pack) {
    if (_resourcePacks.Contains(packName)) {
        LOG->Warn("Try to add already added pack '" + packName + "'");
        return;
    }
    _resourcePacks.Set(packName, pack);
    // The name can be marked before its pack exists, since `RegisterNotUnloadablePackName` records
    // it first. The request made here is not given back, which keeps the pack held.
    if (_notUnloadablePacks.contains(packName)) {
        LOG->Warn("incorrect state pack should be loaded");
        _resourcePackService->Load(pack).Done();
    }
}

void ResourcePackManager::AddDependencies(const QString& packName, const QStringList& dependencies) {
    // Replaces an earlier list. `LoadPack` and `FreePack` each read it afresh, so a change while
    // the pack is held makes them count different packs.
    _dependencies[packName] = dependencies;
}

Promise<> ResourcePackManager::RegisterNotUnloadablePackName(QString packName) {
    // Recorded before the check, so even after the exception a later `AddResourcePack` loads the
    // pack.
    _notUnloadablePacks.insert(packName);
    if (!_resourcePacks.Contains(packName)) {
        throw Exception("load resources before exist on disk");
    }
    co_await _resourcePackService->Load(_resourcePacks.Get(packName));
}

bool ResourcePackManager::IsUnloadablePack(const QString& packName) const {
    // If "ui" is kept and depends on "fonts", neither is unloadable, but what "fonts" itself
    // depends on is.
    return std::ranges::none_of(_notUnloadablePacks, [&](const QString& kept) {
        return kept == packName || _dependencies.value(kept).contains(packName);
    });
}

Ref<ResourcePack> ResourcePackManager::FindPack(const QString& packName) const {
    return _resourcePacks.Get(packName);
}

Promise<Ref<ResourcePack>> ResourcePackManager::LoadPack(const QString& packName) {
    // Raised before `Hold` starts, because a load that ends at once must find its own count to
    // take back in `CompleteLoad`.
    ++_loadPackCount;
    const Promise<Ref<ResourcePack>> result;
    const Promise<Ref<ResourcePack>> load = Hold(packName);
    // The caller gets its pack before a waiting clean can take it away.
    result.Follow(load);
    load.State()->OnCompleted(Bind(this, &ResourcePackManager::CompleteLoad));
    return result;
}

Promise<Ref<ResourcePack>> ResourcePackManager::Hold(QString packName) {
    // Fixed before the wait, so a failure gives back exactly the packs that were requested, even
    // if the dependencies change meanwhile.
    const std::vector<Ref<ResourcePack>> packs = RequiredPacks(packName);
    std::vector<AnyTask> loads;
    for (const Ref<ResourcePack>& pack : packs) {
        loads.push_back(_resourcePackService->Load(pack));
    }
    try {
        co_await WhenAll(loads);
    } catch (const std::exception&) {
        // The service counts a request even when the pack fails, so every pack is given back, not
        // only those that loaded. During destruction nothing is given back, and the cancellation
        // below replaces the error.
        if (!_destroying) {
            for (const Ref<ResourcePack>& pack : packs) {
                _resourcePackService->TryUnload(pack);
            }
            throw;
        }
    }
    // `OnDestroy` has already unloaded the packs, so a load ending later must not hand one out.
    if (_destroying) {
        throw OperationCanceledException("Resource loaded while ResourcePackManager is destroying");
    }
    co_return packs.front();
}

void ResourcePackManager::FreePack(const QString& packName) {
    // The table is emptied on destruction, and `RequiredPacks` would throw for every name.
    if (_destroying) {
        return;
    }
    for (const Ref<ResourcePack>& pack : RequiredPacks(packName)) {
        _resourcePackService->TryUnload(pack);
    }
}

void ResourcePackManager::FreeMemory(bool soft, Action<> onCleanComplete) {
    // The latest call decides: its callback, even an empty one, replaces the one still waiting.
    _onCleanCompleteAction = std::move(onCleanComplete);
    if (_loadPackCount > 0 || _onCleanCompleteAction) {
        _cleanAfterPacksLoaded = true;
        _cleanAfterPacksLoadedSoft = soft;
    } else {
        _resourcePackService->Clean(soft);
    }
}

void ResourcePackManager::OnDestroy() {
    // Set first, so that loads ending from here on are cancelled by `Hold`.
    _destroying = true;
    if (_resourcePackService) {
        // A soft clean can leave packs in memory, so the loop below unloads every registered pack
        // whatever its count.
        _resourcePackService->Clean(true);
    }
    for (const auto& [name, pack] : _resourcePacks) {
        pack->UnloadPack();
    }
    _resourcePacks.Clear();
    _notUnloadablePacks.clear();
    _dependencies.clear();
    _onCleanCompleteAction = {};
}

// The asked pack comes first, which `Hold` relies on for its result. Repeats are dropped so that
// one call counts each pack once: "ui" with dependencies "fonts", "fonts", "ui" gives "ui",
// "fonts". An unregistered dependency is skipped with a warning, and dependencies of dependencies
// are not followed.
std::vector<Ref<ResourcePack>> ResourcePackManager::RequiredPacks(const QString& packName) const {
    if (!_resourcePacks.Contains(packName)) {
        const QString message = "Unknown bundle (not loaded and registered). BundleId=" + packName;
        LOG->Error(message);
        throw Exception(message);
    }
    std::vector<Ref<ResourcePack>> packs = {_resourcePacks.Get(packName)};
    for (const QString& dependency : _dependencies.value(packName)) {
        const Ref<ResourcePack> pack = _resourcePacks.Get(dependency);
        if (!pack) {
            LOG->Warn(QString("Dependent pack not loaded yet, but required. Dependent='%1' loadedPack='%2'")
                          .arg(dependency, packName));
        } else if (std::ranges::count(packs, pack) == 0) {
            packs.push_back(pack);
        }
    }
    return packs;
}

void ResourcePackManager::CompleteLoad() {
    // The flag is taken only when the count reaches zero. With two loads in flight, the first to
    // end goes from 2 to 1 and leaves it; the second goes from 1 to 0 and cleans.
    if (--_loadPackCount > 0 || !std::exchange(_cleanAfterPacksLoaded, false)) {
        return;
    }
    _resourcePackService->Clean(_cleanAfterPacksLoadedSoft);
    // Taken out of the field before the call, so the callback can itself call `FreeMemory` with a
    // new one.
    if (const Action<> onComplete = std::exchange(_onCleanCompleteAction, {})) {
        onComplete();
    }
}

} // namespace Taleon
