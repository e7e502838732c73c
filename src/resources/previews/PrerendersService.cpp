/*
 * Fills the caller's table with sprites, loading them one after another. Every new name is entered
 * with a null sprite first, and each finished load replaces its entry, so the caller sees the
 * pictures arrive one by one. `waiterSource` is completed after the last name, even if some
 * pictures failed.
 */
#include "resources/previews/PrerendersService.h"

#include "core/logging/LoggerFactory.h"
#include "resources/ResourceService.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("PrerendersService");

} // namespace

void PrerendersService::Describe(Injections<PrerendersService>& d) {
    d.Constructor<Ref<ResourceService>, Ref<AssetDescriptorAccess>>();
}

PrerendersService::PrerendersService(Ref<ResourceService> resourceService, Ref<AssetDescriptorAccess> assetDescriptors)
    : _resourceService(std::move(resourceService)), _assetDescriptors(std::move(assetDescriptors)) {}

Task<> PrerendersService::InitPrerenders(Ref<Prerenders> prerenders, TaskSource<> waiterSource,
                                         QSet<QString> prerenderNamesList) {
    for (const QString& name : prerenderNamesList) {
        prerenders->Add(name, nullptr);
    }
    // Goes over the whole table, so names the caller had entered earlier are loaded as well, and a
    // sprite already there is replaced.
    for (const QString& name : prerenders->Keys()) {
        try {
            // A name without a descriptor is passed over without a log entry.
            if (const Ref<AssetMetaDescriptor> asset = _assetDescriptors->GetAsset(name)) {
                prerenders->Set(name, co_await _resourceService->LoadSpriteAsync(asset->ResourcePath()));
            }
        } catch (const std::exception& error) {
            // Caught for each name, so one bad picture does not stop the rest.
            LOG->Warn("Prerender asset '" + name + "' fail!", error);
        }
    }
    waiterSource.TrySetResult();
}

void PrerendersModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<PrerendersService>();
}

} // namespace Taleon
