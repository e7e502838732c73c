#pragma once

#include "resources/packs/IResourcePackService.h"

#include <list>

namespace Taleon {

/// What the policies share: the packs that were asked for, and how often each is held.
class CountingResourcePackService : public IResourcePackService {
public:
    Promise<Ref<ResourcePack>> Load(const Ref<ResourcePack>& pack) override;
    void Unload(const Ref<ResourcePack>& pack) override;
    void TryUnload(const Ref<ResourcePack>& pack) override;
    /// A soft clean does nothing; a hard one unloads every pack.
    void Clean(bool soft) override;

protected:
    struct BundleData {
        Ref<ResourcePack> Pack;
        int ReferenceCount = 0;
    };

    /// The last request of the pack was given back.
    virtual void OnIdle(const Ref<ResourcePack>& pack) = 0;

    /// The least recently used pack comes first.
    std::list<BundleData> _requestedPacks;

private:
    /// Moves the pack's entry to the end; null when it has none.
    BundleData* Touch(const Ref<ResourcePack>& pack);
};

/// Unloads a pack as soon as no request holds it.
class HardResourcePackService : public CountingResourcePackService {
    void OnIdle(const Ref<ResourcePack>& pack) override { Unload(pack); }
};

/// Keeps idle packs until all packs together pass a budget, then unloads the least recently used.
class CachedResourcePackService : public CountingResourcePackService {
public:
    void Init(qint64 cacheSize) { _memorySizeForBundles = cacheSize; }
    void Clean(bool soft) override;

private:
    void OnIdle(const Ref<ResourcePack>&) override { Clean(true); }

    qint64 _memorySizeForBundles = qint64(100) * 1024 * 1024;
};

/// Keeps packs until they are unloaded by hand.
class ManualResourcePackService : public CountingResourcePackService {
public:
    void TryUnload(const Ref<ResourcePack>&) override {}

private:
    void OnIdle(const Ref<ResourcePack>&) override {}
};

} // namespace Taleon
