#pragma once

#include "core/ioc/Injection.h"
#include "resources/AssetKind.h"

namespace Taleon {

class ResourceService;

/// Where interface elements get the assets that they name.
class IResourceDataSource {
public:
    virtual ~IResourceDataSource() = default;

    /// `onLoad` gets null after a failure.
    template <class T>
    void LoadData(const QString& name, Action<Ref<T>> onLoad) {
        LoadAsset(name, AssetKindOf<T>(),
                  [onLoad = std::move(onLoad)](const Ref<Asset>& asset) { onLoad(asset.As<T>()); });
    }

    virtual void LoadAsset(const QString& name, AssetKind kind, Action<Ref<Asset>> onLoad) = 0;
};

/// An element that loads assets by name. Whoever creates it gives it its source.
class IResourceDataSourceProvider {
public:
    virtual ~IResourceDataSourceProvider() = default;

    const Ref<IResourceDataSource>& DataSource() const { return _dataSource; }
    virtual void SetDataSource(const Ref<IResourceDataSource>& dataSource) { _dataSource = dataSource; }

private:
    Ref<IResourceDataSource> _dataSource;
};

class ResourceDataSource final : public Object, public IResourceDataSource {
public:
    static void Describe(Injections<ResourceDataSource>& d);

    void LoadAsset(const QString& name, AssetKind kind, Action<Ref<Asset>> onLoad) override;

private:
    Ref<ResourceService> _resourceService;
};

} // namespace Taleon
