/*
 * Looks up assets that ship with the program by path and kind. The three packs share
 * `ResidentPack::Find` and differ in the path prefix, in whether they wait a frame, and in how
 * they treat a null result. Sprites, templates and textures come from the embedded objects, while
 * sounds and texts are read as bytes through `ReadFile`.
 */
#include "resources/packs/EmbededPacks.h"

#include "core/util/FileUtils.h"
#include "core/util/Preconditions.h"
#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/storage/Embedded.h"
#include "resources/Decoding.h"

namespace Taleon {

namespace {

std::optional<QByteArray> ReadFile(const QString& path, const QStringList& extensions) {
    // Compiled-in data wins over a packaged file of the same path.
    if (const std::optional<QString> compiledIn = Embedded::Find(path, extensions)) {
        return FileUtils::LoadBinary(*compiledIn);
    }
    // A path that fails this check never reaches the file system.
    if (!FileUtils::IsConfinedPath(path)) {
        return std::nullopt;
    }
    const QFileInfo packaged(Application::PackagedAssetsPath() + '/' + path);
    for (const QString& extension : extensions) {
        // The last suffix of the asked name is replaced by each extension in turn, and the first
        // file that loads wins. A sound asked for as "Embeded/intro.mp3" is sought as "intro.wav",
        // then as "intro.ogg".
        if (auto bytes = FileUtils::LoadBinary(packaged.path() + '/' + packaged.completeBaseName() + '.' + extension)) {
            return bytes;
        }
    }
    return std::nullopt;
}

} // namespace

Ref<Asset> ResidentPack::Find(const QString& path, AssetKind kind) {
    const QString name = QFileInfo(path).completeBaseName();
    switch (kind) {
    case AssetKind::SPRITE: return Sprite::FindEmbedded(path);
    case AssetKind::TEMPLATE: return ObjectTemplate::FindEmbedded(path);
    case AssetKind::TEXTURE:
        // A texture is found only through the sprite at the same path.
        if (const Ref<Sprite> sprite = Sprite::FindEmbedded(path)) {
            return sprite->GetTexture();
        }
        break;
    case AssetKind::AUDIO:
        if (const auto bytes = ReadFile(path, {"wav", "ogg"})) {
            return New<AudioClip>(name, *bytes, Decoding::SoundSeconds(*bytes));
        }
        break;
    case AssetKind::TEXT:
        if (const auto bytes = ReadFile(path, {"xml", "json", "txt"})) {
            return New<TextAsset>(name, *bytes);
        }
        break;
    }
    return nullptr;
}

Task<Ref<Asset>> BuiltInPack::LoadResource(QString resourceName, AssetKind kind) {
    co_return Preconditions::CheckNotNull(Find(resourceName, kind),
                                          "Loaded in BuiltInPack resource is null. Resource=" + resourceName);
}

Task<Ref<Asset>> EmbededPack::LoadResource(QString resourceName, AssetKind kind) {
    // The wait precedes the lookup, so any file reading also falls into the later frame.
    co_await NextFrame();
    co_return Find(EMBEDED_RESOURCE_PATH + resourceName, kind);
}

Task<Ref<Asset>> EmbededSyncPack::LoadResource(QString resourceName, AssetKind kind) {
    const QString path = EMBEDED_RESOURCE_PATH + resourceName;
    // The message carries the prefixed path, the one that was really searched.
    co_return Preconditions::CheckNotNull(Find(path, kind), "Loaded in EmbededSyncPack resource is null. Path=" + path);
}

} // namespace Taleon
