#pragma once

#include "platform/async/Promise.h"

namespace Taleon {

class ResourcePack;

/// The caching policy: decides when the packs that were asked for are unloaded.
class IResourcePackService {
public:
    virtual ~IResourcePackService() = default;

    /// Counts one request, also when the pack then fails to load.
    virtual Promise<Ref<ResourcePack>> Load(const Ref<ResourcePack>& pack) = 0;
    /// Unloads and forgets the pack, whoever still holds it.
    virtual void Unload(const Ref<ResourcePack>& pack) = 0;
    /// Gives back one request.
    virtual void TryUnload(const Ref<ResourcePack>& pack) = 0;
    /// Unloads what the policy considers idle.
    virtual void Clean(bool soft) = 0;
};

} // namespace Taleon
