/*
 * Passes asset requests on to ResourceService with itself as the owner, so a callback is dropped
 * once this object is destroyed.
 */
#include "resources/ResourceDataSource.h"

#include "resources/ResourceService.h"

namespace Taleon {

void ResourceDataSource::Describe(Injections<ResourceDataSource>& d) {
    d.Inject(&ResourceDataSource::_resourceService);
}

void ResourceDataSource::LoadAsset(const QString& name, AssetKind kind, Action<Ref<Asset>> onLoad) {
    _resourceService->LoadAndCall(name, kind, std::move(onLoad), this).Forget();
}

} // namespace Taleon
