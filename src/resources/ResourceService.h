#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Promise.h"
#include "resources/AssetKind.h"

namespace Taleon {

class Configuration;
class ResourcePack;
class ResourcePackManager;

/// Loads any asset by its resource name, "path@pack". A load fails when the asset is not there.
/// From the packs "default" and "embededsync" the result is in before the call returns.
class ResourceService : public Component {
public:
    template <class T>
    using LoadCallback = Action<Ref<T>>;

    static void Describe(Injections<ResourceService>& d);

    /// These throw unless the name holds exactly one "@".
    static QString GetPackName(const QString& resourceName);
    static QString GetAssetName(const QString& resourceName);

    template <class T>
    Promise<Ref<T>> LoadResource(const QString& resourceName) {
        return LoadResourceAsync<T>(resourceName);
    }

    template <class T>
    Task<Ref<T>> LoadResourceAsync(QString resourceName) {
        co_return (co_await Load(resourceName, AssetKindOf<T>())).template As<T>();
    }

    /// Calls back once: with the asset, or with null after a failure, which it logs. Not once `owner` is destroyed.
    template <class T>
    void LoadResource(const QString& resourceName, LoadCallback<T> callback, Object* owner = nullptr) {
        const auto deliver = [callback = std::move(callback)](const Ref<Asset>& asset) { callback(asset.As<T>()); };
        LoadAndCall(resourceName, AssetKindOf<T>(), deliver, owner ? owner : this).Forget();
    }

    Promise<Ref<ObjectTemplate>> LoadTemplate(const QString& name);
    Promise<Ref<Sprite>> LoadSprite(const QString& name);
    Promise<Ref<Texture>> LoadTexture(const QString& name);
    Promise<Ref<AudioClip>> LoadAudioClip(const QString& name);
    Task<Ref<ObjectTemplate>> LoadTemplateAsync(const QString& name);
    Task<Ref<Sprite>> LoadSpriteAsync(const QString& name);
    /// A sprite for a small preview, decoded only as large as `longestSide` pixels need: see
    /// `AssetBundle::LoadPreview`.
    Task<Ref<Sprite>> LoadPreviewAsync(QString name, int longestSide);
    /// A template for a small preview, its pictures decoded only as large as `longestSide` pixels need.
    Task<Ref<ObjectTemplate>> LoadPreviewTemplateAsync(QString name, int longestSide);

    void LoadTemplate(const QString& name, LoadCallback<ObjectTemplate> callback, Object* owner = nullptr);
    void LoadSprite(const QString& name, LoadCallback<Sprite> callback, Object* owner = nullptr);
    void LoadTexture(const QString& name, LoadCallback<Texture> callback, Object* owner = nullptr);
    void LoadAudioClip(const QString& name, LoadCallback<AudioClip> callback, Object* owner = nullptr);

    Promise<Ref<Configuration>> LoadConfiguration(QString configurationName);
    /// A failure is logged, and nobody is called.
    void LoadConfiguration(const QString& configurationName, LoadCallback<Configuration> callback,
                           Object* owner = nullptr);

    Promise<QStringList> GetAllAssetNames(QString packName);
    /// A failure is logged, and nobody is called.
    void GetAllAssetNames(const QString& packName, Action<QStringList> callback);

    bool IsLoadingInProgress() const { return _loadRequests > 0; }

private:
    friend class ResourceDataSource;

    void Awake() override;

    /// With `previewSide`, a sprite or template for a preview of that many pixels.
    Task<Ref<Asset>> Load(QString resourceName, AssetKind kind, int previewSide = 0);
    /// A pack whose cached file did not load is fetched again once, and then loaded again.
    Task<Ref<ResourcePack>> HoldPack(QString resourceName, AssetKind kind);
    /// True when the pack's damaged file has been replaced.
    Task<bool> RefetchDamaged(QString packName);
    Task<> LoadAndCall(QString resourceName, AssetKind kind, LoadCallback<Asset> callback, WeakRef<Object> owner);
    bool IsShuttingDown() const;

    Ref<ResourcePackManager> _packManager;
    int _loadRequests = 0;
};

} // namespace Taleon
