#pragma once

#include "core/ioc/IoCContainer.h"
#include "core/util/JsonUtils.h"
#include "platform/async/Task.h"

namespace Taleon {

class AssetDescriptorAccess;
class ResourceService;
class Sprite;

/// Loads the ready-made pictures of prizes into a table that the caller keeps.
class PrerendersService : public Object {
public:
    using Prerenders = OrderedMap<QString, Ref<Sprite>>;

    static void Describe(Injections<PrerendersService>& d);

    PrerendersService(Ref<ResourceService> resourceService, Ref<AssetDescriptorAccess> assetDescriptors);

    /// Adds the names, which must be new, loads a sprite for every name of the table, and completes `waiterSource`.
    /// A name whose picture cannot be had keeps an empty entry.
    Task<> InitPrerenders(Ref<Prerenders> prerenders, TaskSource<> waiterSource, QSet<QString> prerenderNamesList = {});

    /// The picture's name out of a prize's description; empty when the text is none.
    template <class AwardInfo>
    static QString GetPrerenderNameByObject(const QString& jsonInfo) {
        return JsonUtils::FromJson<AwardInfo>(jsonInfo).Prerender;
    }

private:
    Ref<ResourceService> _resourceService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
};

class PrerendersModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
