#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Promise.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace Taleon {

class IResourcePackService;
class ResourcePack;

/// Keeps every pack of the run by name and loads a pack together with its dependencies.
/// When a pack is unloaded is up to the injected caching policy.
class ResourcePackManager : public Component {
public:
    static void Describe(Injections<ResourcePackManager>& d);

    /// A name that is taken keeps its pack.
    void AddResourcePack(const QString& packName, Ref<ResourcePack> pack);
    void AddDependencies(const QString& packName, const QStringList& dependencies);
    /// Loads the pack and holds it for the rest of the run.
    Promise<> RegisterNotUnloadablePackName(QString packName);

    /// Whether the name is registered, in memory or not.
    bool IsPackLoaded(const QString& packName) const { return _resourcePacks.Contains(packName); }
    bool IsUnloadablePack(const QString& packName) const;
    /// Null when no pack has that name.
    Ref<ResourcePack> FindPack(const QString& packName) const;

    /// Holds the pack and its direct dependencies until `FreePack`. A load that fails holds nothing.
    Promise<Ref<ResourcePack>> LoadPack(const QString& packName);
    void FreePack(const QString& packName);

    /// Cleans now, or after the loads in flight. With a callback it always waits for a load to end.
    void FreeMemory(bool soft, Action<> onCleanComplete = {});

private:
    void OnDestroy() override;

    std::vector<Ref<ResourcePack>> RequiredPacks(const QString& packName) const;
    Promise<Ref<ResourcePack>> Hold(QString packName);
    void CompleteLoad();

    Ref<IResourcePackService> _resourcePackService;
    OrderedMap<QString, Ref<ResourcePack>> _resourcePacks;
    QHash<QString, QStringList> _dependencies;
    QSet<QString> _notUnloadablePacks;
    int _loadPackCount = 0;
    bool _cleanAfterPacksLoaded = false;
    bool _cleanAfterPacksLoadedSoft = true;
    bool _destroying = false;
    Action<> _onCleanCompleteAction;
};

} // namespace Taleon
