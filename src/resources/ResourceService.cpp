/*
 * Turns a resource name into a loaded asset by holding the pack after the "@", asking it for the
 * path before the "@", and freeing the pack again. The typed methods for single assets all end in
 * Load, which gets its pack from HoldPack and throws on failure. The callback versions go through
 * LoadAndCall, which turns a failure into a null asset and checks that the owner still lives.
 * While a load or a listing of names runs, it is counted in _loadRequests, which
 * IsLoadingInProgress reads.
 */
#include "resources/ResourceService.h"

#include "core/config/Configuration.h"
#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "core/logging/LoggerFactory.h"
#include "resources/bundles/BundleLoaderServices.h"
#include "resources/packs/BundlePack.h"
#include "resources/packs/EmbededPacks.h"
#include "resources/packs/ResourcePackManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ResourceService");

// "Sounds/click@embeded" gives "Sounds/click" and "embeded". A name without "@" gives one part and
// "a@b@c" gives three, so both throw.
QStringList Split(const QString& resourceName) {
    QStringList parts = resourceName.split('@');
    if (parts.size() != 2) {
        throw Exception("invalid resource name " + resourceName);
    }
    return parts;
}

} // namespace

void ResourceService::Describe(Injections<ResourceService>& d) {
    d.Inject(&ResourceService::_packManager);
}

void ResourceService::Awake() {
    _packManager->AddResourcePack("default", New<BuiltInPack>());
    _packManager->AddResourcePack("embeded", New<EmbededPack>());
}

QString ResourceService::GetPackName(const QString& resourceName) {
    return Split(resourceName).at(1);
}

QString ResourceService::GetAssetName(const QString& resourceName) {
    return Split(resourceName).at(0);
}

Promise<Ref<ObjectTemplate>> ResourceService::LoadTemplate(const QString& name) {
    return LoadResource<ObjectTemplate>(name);
}

Promise<Ref<Sprite>> ResourceService::LoadSprite(const QString& name) {
    return LoadResource<Sprite>(name);
}

Promise<Ref<Texture>> ResourceService::LoadTexture(const QString& name) {
    return LoadResource<Texture>(name);
}

Promise<Ref<AudioClip>> ResourceService::LoadAudioClip(const QString& name) {
    return LoadResource<AudioClip>(name);
}

Task<Ref<ObjectTemplate>> ResourceService::LoadTemplateAsync(const QString& name) {
    return LoadResourceAsync<ObjectTemplate>(name);
}

Task<Ref<Sprite>> ResourceService::LoadSpriteAsync(const QString& name) {
    return LoadResourceAsync<Sprite>(name);
}

// The name is taken by value because a coroutine keeps its own copy of such a parameter across a
// wait, where a reference could outlive the caller's string. The plain forwarding methods may take
// references, as they pass the name to a coroutine that copies it.
Task<Ref<Sprite>> ResourceService::LoadPreviewAsync(QString name, int longestSide) {
    co_return (co_await Load(name, AssetKind::SPRITE, longestSide)).As<Sprite>();
}

Task<Ref<ObjectTemplate>> ResourceService::LoadPreviewTemplateAsync(QString name, int longestSide) {
    co_return (co_await Load(name, AssetKind::TEMPLATE, longestSide)).As<ObjectTemplate>();
}

void ResourceService::LoadTemplate(const QString& name, LoadCallback<ObjectTemplate> callback, Object* owner) {
    LoadResource(name, std::move(callback), owner);
}

void ResourceService::LoadSprite(const QString& name, LoadCallback<Sprite> callback, Object* owner) {
    LoadResource(name, std::move(callback), owner);
}

void ResourceService::LoadTexture(const QString& name, LoadCallback<Texture> callback, Object* owner) {
    LoadResource(name, std::move(callback), owner);
}

void ResourceService::LoadAudioClip(const QString& name, LoadCallback<AudioClip> callback, Object* owner) {
    LoadResource(name, std::move(callback), owner);
}

Promise<Ref<Configuration>> ResourceService::LoadConfiguration(QString configurationName) {
    // Parsing happens after the load has finished, so a parse error goes to whoever awaits this
    // and is not logged here.
    co_return Configuration::Parse((co_await LoadResource<TextAsset>(configurationName))->Bytes());
}

void ResourceService::LoadConfiguration(const QString& configurationName, LoadCallback<Configuration> callback,
                                        Object* owner) {
    const auto parse = [callback = std::move(callback)](const Ref<TextAsset>& text) {
        // A null text means that the load failed and was logged by LoadAndCall. An exception from
        // Parse or from the callback itself is caught and logged there too.
        if (text) {
            callback(Configuration::Parse(text->Bytes()));
        }
    };
    LoadResource<TextAsset>(configurationName, parse, owner);
}

Promise<QStringList> ResourceService::GetAllAssetNames(QString packName) {
    ++_loadRequests;
    const Finally countDown([this] { --_loadRequests; });
    try {
        const Ref<ResourcePack> pack = co_await _packManager->LoadPack(packName);
        // Declared only after LoadPack has succeeded, so a pack that failed to load is not freed.
        // The names are taken before this runs.
        const Finally release([&] { _packManager->FreePack(packName); });
        co_return pack->GetAllAssetNames();
    } catch (const std::exception& error) {
        LOG->Error("Error at GetAllAssetNames for pack '" + packName + "'", error);
        throw;
    }
}

void ResourceService::GetAllAssetNames(const QString& packName, Action<QStringList> callback) {
    // The error handler is empty because the coroutine has already logged the failure.
    GetAllAssetNames(packName).Done(std::move(callback), [](const std::exception_ptr&) {});
}

// Returns a non-null asset or throws. A previewSide of 0 or less loads the asset in full.
Task<Ref<Asset>> ResourceService::Load(QString resourceName, AssetKind kind, int previewSide) {
    // A malformed name throws here, before the request is counted or a pack is held.
    const QString packName = GetPackName(resourceName);
    ++_loadRequests;
    const Finally countDown([this] { --_loadRequests; });
    // This stays outside the try block below because HoldPack logs its own failures, and they
    // would otherwise be logged twice.
    const Ref<ResourcePack> pack = co_await HoldPack(resourceName, kind);
    // Balances the one successful LoadPack in HoldPack on every way out. Guards run in reverse
    // order, so the pack is freed before the request count drops.
    const Finally release([&] { _packManager->FreePack(packName); });

    LOG->Trace("Will load resource of type=" + EnumXmlName(kind) + " name=" + resourceName);
    try {
        const QString name = GetAssetName(resourceName);
        if (const Ref<Asset> asset = co_await (previewSide > 0 ? pack->LoadPreview(name, kind, previewSide)
                                                               : pack->LoadResource(name, kind))) {
            co_return asset;
        }
        throw NullReferenceException("Loaded resource='" + resourceName + "' is null");
    } catch (const std::exception& error) {
        LOG->Warn(QString("Error at load resource '%1' in pack '%2' of type '%3'")
                      .arg(resourceName, packName, EnumXmlName(kind)),
                  error);
        throw;
    }
}

// Makes at most two attempts. If the first fails and RefetchDamaged returns true, the second runs
// with mayRefetch false, and its failure is rethrown. On success the caller owns one hold on the
// pack and has to free it.
Task<Ref<ResourcePack>> ResourceService::HoldPack(QString resourceName, AssetKind kind) {
    const QString packName = GetPackName(resourceName);
    const QString type = EnumXmlName(kind);
    for (bool mayRefetch = true;; mayRefetch = false) {
        // Carries the error out of the catch block, because C++ does not allow co_await inside a
        // handler. It stays empty during shutdown, which leads to the cancellation below instead
        // of a retry.
        std::exception_ptr failure;
        try {
            if (!IsShuttingDown()) {
                co_return co_await _packManager->LoadPack(packName);
            }
        } catch (const std::exception& error) {
            if (!IsShuttingDown()) {
                LOG->Warn(
                    QString("Error at load pack '%1' for resource '%2' of type '%3'").arg(packName, resourceName, type),
                    error);
                failure = std::current_exception();
            }
        }
        if (!failure) {
            break;
        }
        if (!mayRefetch || !co_await RefetchDamaged(packName)) {
            std::rethrow_exception(failure);
        }
    }
    LOG->Debug(QString("Trying to load pack when ResourceService is destroyed, pack=%1, resource=%2, type=%3")
                   .arg(packName, resourceName, type));
    throw OperationCanceledException("The resource service has been destroyed");
}

// Its callers forget the task, so errors from the load and from the callback are logged here
// instead of thrown. During shutdown a failed load ends without any callback, not even one with
// null.
Task<> ResourceService::LoadAndCall(QString resourceName, AssetKind kind, LoadCallback<Asset> callback,
                                    WeakRef<Object> owner) {
    const QString what = QString("'%1' of type '%2'").arg(resourceName, EnumXmlName(kind));
    Ref<Asset> asset;
    try {
        asset = co_await Load(resourceName, kind);
    } catch (const std::exception& error) {
        if (IsShuttingDown()) {
            LOG->Debug("Trying to load resource when ResourceService is destroyed, resource=" + resourceName +
                       ", type=" + EnumXmlName(kind));
            co_return;
        }
        LOG->Error("Error at load resource " + what, error);
    }
    // Locked only after the wait, since the owner may have gone in the meantime. The strong
    // reference then keeps it alive until the callback returns.
    const Ref<Object> aliveOwner = owner.Lock();
    if (!aliveOwner) {
        LOG->Warn("Target already destroyed, while loading resource " + what);
        co_return;
    }
    try {
        callback(asset);
    } catch (const std::exception& error) {
        LOG->Error((asset ? "Error at process callback for loaded resource "
                          : "Error at process callback for loaded with error ") +
                       what,
                   error);
    }
}

Task<bool> ResourceService::RefetchDamaged(QString packName) {
    const auto* disk = dynamic_cast<const DiskBundlePack*>(_packManager->FindPack(packName).Get());
    // Only a DiskBundlePack whose HasFile is false qualifies. Shutdown is ruled out before the
    // container is required below.
    if (!disk || disk->HasFile() || IsShuttingDown()) {
        co_return false;
    }
    const std::vector<Ref<IBundleRefetch>> refetchers =
        AppContext::RequireContainer().ResolveCollection<IBundleRefetch>();
    // The emptiness check has to come before front(). Only the first refetcher is asked, and
    // shutdown is tested again because it may have begun during the wait.
    co_return !refetchers.empty() && co_await refetchers.front()->Refetch(packName) && !IsShuttingDown();
}

// A missing pack manager or application container counts as shutdown too, as loading and
// refetching depend on them.
bool ResourceService::IsShuttingDown() const {
    return IsDestroyed() || !_packManager || !AppContext::Container();
}

} // namespace Taleon
