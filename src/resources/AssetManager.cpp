/*
 * Turns an asset id into a resource path through the descriptors and leaves the loading to the
 * resource service. Sprites of the interface take neither step: they come from the embedded
 * pictures and are cached here.
 */
#include "resources/AssetManager.h"

#include "core/logging/LoggerFactory.h"
#include "platform/storage/Embedded.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AssetManager");

} // namespace

void AssetManager::Describe(Injections<AssetManager>& d) {
    d.Inject(&AssetManager::_resourceService, &AssetManager::_assetDescriptors);
}

Task<Ref<Sprite>> AssetManager::GetSprite(const QString& id) {
    return GetAsset<Sprite>(id);
}

void AssetManager::GetSprite(const QString& id, ResourceService::LoadCallback<Sprite> callback) {
    GetAsset(id, std::move(callback));
}

Task<Ref<Sprite>> AssetManager::GetPropertySprite(const QString& id) {
    return GetPropertyAsset<Sprite>(id);
}

Task<Ref<AudioClip>> AssetManager::GetAudioClip(const QString& id) {
    return GetAsset<AudioClip>(id);
}

Ref<Sprite> AssetManager::GetSpriteFromAtlas(const QString& atlasPath, const QString& spriteName) {
    const QString key = atlasPath + '/' + spriteName;
    // A miss is cached as null too, so the test is for the key and not for the value; a missing
    // name is searched once per sheet.
    if (!_atlasSprites.contains(key)) {
        const std::optional<QString> file = Embedded::Find(spriteName, {"svg", "png"});
        // The comparison heeds letter case: asked for "Icon", a file found as "icon.svg" counts as
        // a miss.
        const bool exact = file && QFileInfo(*file).completeBaseName() == spriteName;
        _atlasSprites.insert(key, exact ? Sprite::FindEmbedded(spriteName) : nullptr);
    }
    return _atlasSprites.value(key);
}

QString AssetManager::ResourcePathOf(const QString& id, Table table) const {
    // Having no id is an ordinary case and returns before the lookup, without the warning that an
    // unknown id gets.
    if (id.isEmpty()) {
        return {};
    }
    const Ref<AssetMetaDescriptor> asset = table == Table::ALL
                                               ? _assetDescriptors->GetAsset(id)
                                               : Ref<AssetMetaDescriptor>(_assetDescriptors->GetPropertyAsset(id));
    if (asset) {
        return asset->ResourcePath();
    }
    LOG->Warn("asset not found: " + id);
    return {};
}

} // namespace Taleon
