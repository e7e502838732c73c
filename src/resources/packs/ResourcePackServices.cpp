/*
 * Counts the requests for each pack and unloads packs by policy. `Load` raises a count and
 * `TryUnload` lowers it; at zero `OnIdle` runs, which is where the policies differ. Both move the
 * entry to the end of `_requestedPacks`, so the front is the pack untouched for longest.
 */
#include "resources/packs/ResourcePackServices.h"

#include "core/logging/LoggerFactory.h"
#include "resources/packs/BundlePack.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("ResourcePackService");

QString NameOf(const ResourcePack& pack) {
    const auto* bundlePack = dynamic_cast<const BundlePack*>(&pack);
    return bundlePack ? bundlePack->PackName() : ShortTypeName(TypeNameOf(typeid(pack)));
}

/// A pack that is not in memory takes no room, and its file may be gone.
qint64 LoadedSize(const Ref<ResourcePack>& pack) {
    return pack->IsPackLoaded() ? pack->GetPackSize() : 0;
}

// Taken by value, so the coroutine holds its own reference during the wait.
Promise<Ref<ResourcePack>> EnsureLoaded(Ref<ResourcePack> pack) {
    if (!pack->IsPackLoaded()) {
        co_await pack->LoadPack();
    }
    co_return pack;
}

} // namespace

Promise<Ref<ResourcePack>> CountingResourcePackService::Load(const Ref<ResourcePack>& pack) {
    if (BundleData* data = Touch(pack)) {
        ++data->ReferenceCount;
    } else {
        _requestedPacks.push_back({pack, 1});
    }
    return EnsureLoaded(pack);
}

void CountingResourcePackService::Unload(const Ref<ResourcePack>& pack) {
    // The entry goes with its whole count. `pack` must not refer into the list, as the entry is
    // destroyed before `UnloadPack` is called.
    if (_requestedPacks.remove_if([&](const BundleData& data) { return data.Pack == pack; }) > 0) {
        pack->UnloadPack();
    }
}

void CountingResourcePackService::TryUnload(const Ref<ResourcePack>& pack) {
    BundleData* data = Touch(pack);
    if (!data) {
        LOG->Error("Release pack '" + NameOf(*pack) + "', that not requested");
    } else if (--data->ReferenceCount == 0) {
        OnIdle(pack);
    }
}

void CountingResourcePackService::Clean(bool soft) {
    if (soft) {
        return;
    }
    // Packs still held go too, and their counts are lost.
    for (const BundleData& data : std::exchange(_requestedPacks, {})) {
        data.Pack->UnloadPack();
    }
}

CountingResourcePackService::BundleData* CountingResourcePackService::Touch(const Ref<ResourcePack>& pack) {
    const auto found = std::ranges::find(_requestedPacks, pack, &BundleData::Pack);
    if (found == _requestedPacks.end()) {
        return nullptr;
    }
    // `splice` relinks the node without copying it, so `found` and the returned pointer stay
    // valid.
    _requestedPacks.splice(_requestedPacks.end(), _requestedPacks, found);
    return &*found;
}

void CachedResourcePackService::Clean(bool soft) {
    qint64 total = 0;
    for (const BundleData& data : _requestedPacks) {
        total += LoadedSize(data.Pack);
    }
    // Walks a copy, because `Unload` erases from the list.
    for (const BundleData& data : std::list(_requestedPacks)) {
        // With a budget of 100 MB and packs of 60 idle, 30 held and 40 idle, the total is 130;
        // dropping the first leaves 70, and the last stays. A hard clean goes on through all idle
        // packs.
        if (soft && total < _memorySizeForBundles) {
            return;
        }
        // Held packs count towards the total but stay; a size of 0 or -1 means there is nothing to
        // gain.
        if (const qint64 size = LoadedSize(data.Pack); data.ReferenceCount == 0 && size > 0) {
            Unload(data.Pack);
            total -= size;
        }
    }
}

} // namespace Taleon
