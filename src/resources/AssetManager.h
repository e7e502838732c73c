#pragma once

#include "resources/ResourceService.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetMetaDescriptor;

/// Loads the assets of the catalogue by id. An empty id gives null, and so does an unknown one, after a warning;
/// an asset that is listed but does not load fails.
class AssetManager : public Component {
public:
    static void Describe(Injections<AssetManager>& d);

    template <class T>
    Task<Ref<T>> GetAsset(const QString& id) {
        return LoadResource<T>(id, Table::ALL);
    }

    /// A failure is reported as unobserved, and nobody is called.
    template <class T>
    void GetAsset(const QString& id, ResourceService::LoadCallback<T> callback) {
        CallBack<T>(GetAsset<T>(id), std::move(callback)).Forget();
    }

    /// Looks among the story properties only.
    template <class T>
    Task<Ref<T>> GetPropertyAsset(const QString& id) {
        return LoadResource<T>(id, Table::PROPERTIES);
    }

    Task<Ref<Sprite>> GetSprite(const QString& id);
    void GetSprite(const QString& id, ResourceService::LoadCallback<Sprite> callback);
    Task<Ref<Sprite>> GetPropertySprite(const QString& id);
    Task<Ref<AudioClip>> GetAudioClip(const QString& id);

    /// A sprite of the interface, kept for the run; null unless one has exactly that name.
    /// Each is an embedded picture of its own, so the sheet only groups them.
    Ref<Sprite> GetSpriteFromAtlas(const QString& atlasPath, const QString& spriteName);
    Ref<Sprite> GetSpriteFromAtlasSprite(const QString& atlasPath, const QString& spriteName) {
        return GetSpriteFromAtlas(atlasPath, spriteName);
    }

private:
    enum class Table { ALL, PROPERTIES };

    /// Empty when there is nothing to load.
    QString ResourcePathOf(const QString& id, Table table) const;

    template <class T>
    Task<Ref<T>> LoadResource(QString id, Table table) {
        const QString path = ResourcePathOf(id, table);
        if (path.isEmpty()) {
            co_return nullptr;
        }
        co_return co_await _resourceService->LoadResourceAsync<T>(path);
    }

    template <class T>
    Task<> CallBack(Task<Ref<T>> load, ResourceService::LoadCallback<T> callback) {
        callback(co_await load);
    }

    Ref<ResourceService> _resourceService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    QHash<QString, Ref<Sprite>> _atlasSprites;
};

} // namespace Taleon
