#include "resources/bundles/AssetBundle.h"

#include "platform/async/Background.h"
#include "platform/storage/Files.h"
#include "resources/Decoding.h"
#include "resources/templates/BundledTemplate.h"
#include <atomic>

namespace Taleon {

namespace {

/// The pixels of every picture that is still shown, by its place and file. A pack is unloaded as soon as its last load
/// is done, so the next load of the same picture reads a fresh copy of the pack, often while the first copy is shown.
QHash<QString, WeakRef<Texture>>& ShownPictures() {
    static QHash<QString, WeakRef<Texture>> shown;
    return shown;
}

QString ShownPictureKey(const BundleEntry& entry) {
    return QStringList{entry.Path,
                       QString::number(entry.Size.X),
                       QString::number(entry.Size.Y),
                       QString::number(entry.Offset.X),
                       QString::number(entry.Offset.Y),
                       QString::number(entry.ByteCount),
                       QString::number(entry.ByteHash, 16)}
        .join('|');
}

void RememberShownPicture(const QString& key, const Ref<Texture>& texture) {
    QHash<QString, WeakRef<Texture>>& shown = ShownPictures();
    shown.removeIf([](const auto& picture) { return !picture.value(); });
    shown.insert(key, texture);
}

/// The pixels of the previews kept for the next panels: some thirty pictures at a panel's size, enough for the
/// backgrounds of a book and the layers of its animated ones, and the layers of the looks of its answers.
constexpr qsizetype KEPT_PREVIEW_BYTES = 32 << 20;

std::atomic<bool> giveBackReadPages = false;

/// The latest previews, newest last, under their picture's key and side.
std::vector<std::pair<QString, Ref<Texture>>>& KeptPreviews() {
    static std::vector<std::pair<QString, Ref<Texture>>> kept;
    return kept;
}

Ref<Texture> TakeKeptPreview(const QString& key) {
    std::vector<std::pair<QString, Ref<Texture>>>& kept = KeptPreviews();
    const auto found = std::ranges::find(kept, key, &std::pair<QString, Ref<Texture>>::first);
    if (found == kept.end()) {
        return nullptr;
    }
    Ref<Texture> texture = found->second;
    kept.erase(found);
    return texture;
}

void KeepPreview(const QString& key, const Ref<Texture>& texture) {
    std::vector<std::pair<QString, Ref<Texture>>>& kept = KeptPreviews();
    kept.emplace_back(key, texture);
    const auto bytes = [](const auto& preview) { return preview.second->Pixels().sizeInBytes(); };
    qsizetype total = 0;
    for (const auto& preview : kept) {
        total += bytes(preview);
    }
    while (kept.size() > 1 && total > KEPT_PREVIEW_BYTES) {
        total -= bytes(kept.front());
        kept.erase(kept.begin());
    }
}

} // namespace

Task<Ref<AssetBundle>> AssetBundle::LoadFromFile(QString path) {
    auto [contents, file] = co_await Background::Compute([path] {
        const Ref<const MappedFile> file = New<MappedFile>(path);
        BundleContents contents = BundleContents::Read(file->View(), true);
        // Everything was unpacked once to check it; what was left in the file is read again when it is used.
        file->ReleasePages();
        return std::pair(std::move(contents), file);
    });
    co_return New<AssetBundle>(std::move(contents), std::move(file));
}

Task<Ref<AssetBundle>> AssetBundle::LoadFromMemory(QByteArray bytes) {
    co_return New<AssetBundle>(co_await Background::Compute([bytes] { return BundleContents::Read(bytes); }));
}

AssetBundle::AssetBundle(BundleContents contents, Ref<const MappedFile> file)
    : _contents(std::move(contents)), _file(std::move(file)) {
    for (const BundleEntry& entry : _contents.Assets) {
        const QString path = entry.Path.toLower();
        _entries[{entry.Kind, path}] = &entry;
        _entries.try_emplace({entry.Kind, path.section('/', -1)}, &entry);
    }
}

template <class Use>
auto AssetBundle::ReadBytes(const BundleEntry* entry, Use use) const {
    if (!entry->LeftInFile) {
        return Background::Compute([bytes = entry->Bytes, use] { return use(bytes); });
    }
    // The mapping goes with the work, so that it outlives the bundle while the work runs. What the use needed of the
    // file has been read by then, and its pages may go back as they did after the bundle's check; the system's cache
    // keeps them for the next read.
    return Background::Compute([file = _file, entry = *entry, use, giveBack = giveBackReadPages.load()] {
        auto used = use(BundleContents::ReadBytes(file->View(), entry));
        if (giveBack) {
            file->ReleasePages();
        }
        return used;
    });
}

QStringList AssetBundle::GetAllAssetNames() const {
    QStringList names;
    for (const BundleEntry& entry : _contents.Assets) {
        names << QStringList{PREFIX, Name(), entry.Path}.join('/');
    }
    return names;
}

Task<Ref<Asset>> AssetBundle::LoadAsset(QString name, AssetKind kind) {
    const BundleEntry* entry = Find(name, kind == AssetKind::TEXTURE ? AssetKind::SPRITE : kind);
    if (!entry) {
        co_return nullptr;
    }
    switch (kind) {
    case AssetKind::SPRITE: co_return co_await LoadSprite(entry);
    case AssetKind::TEXTURE: co_return (co_await LoadSprite(entry))->GetTexture();
    // Sounds are small, and the compressed ones are stored as they are: one is read from the mapped file at once.
    case AssetKind::AUDIO:
        co_return New<AudioClip>(entry->Name, _file ? BundleContents::ReadBytes(_file->View(), *entry) : entry->Bytes,
                                 entry->Seconds);
    case AssetKind::TEMPLATE: co_return co_await LoadTemplate(entry);
    case AssetKind::TEXT: break;
    }
    co_return New<TextAsset>(entry->Name, entry->Bytes);
}

Task<Ref<Asset>> AssetBundle::LoadPreview(QString name, AssetKind kind, int longestSide) {
    const BundleEntry* entry = Find(name, kind);
    if (!entry) {
        co_return nullptr;
    }
    if (kind == AssetKind::TEMPLATE) {
        co_return co_await LoadTemplate(entry, longestSide);
    }
    if (kind != AssetKind::SPRITE) {
        co_return co_await LoadAsset(std::move(name), kind);
    }
    co_return co_await PreviewSprite(entry, longestSide);
}

void AssetBundle::ForgetKeptPreviews() {
    KeptPreviews().clear();
}

void AssetBundle::GiveBackReadPages(bool giveBack) {
    giveBackReadPages = giveBack;
}

Task<Ref<Sprite>> AssetBundle::PreviewSprite(const BundleEntry* entry, int longestSide) {
    const QString shownKey = ShownPictureKey(*entry);
    if (ShownPictures().value(shownKey).Lock()) {
        co_return co_await LoadSprite(entry);
    }
    const QString key = shownKey + '|' + QString::number(longestSide);
    const QSize size(int(entry->Size.X), int(entry->Size.Y));
    Ref<Texture> texture = TakeKeptPreview(key);
    if (!texture) {
        const int frameSide = std::max(size.width(), size.height());
        const auto [pixels, content] = co_await ReadBytes(entry, [longestSide, frameSide](const QByteArray& bytes) {
            const QSize content = Decoding::PictureSize(bytes);
            // The side asked for is the frame's: a picture trimmed to less of it, a character's layer, is shown at the
            // frame's scale and decoded at it.
            const int contentSide = std::max(content.width(), content.height());
            const int side = frameSide > contentSide && contentSide > 0
                                 ? std::max(1, int(qint64(longestSide) * contentSide / frameSide))
                                 : longestSide;
            return std::pair(Decoding::Picture(bytes, side), content);
        });
        texture = New<Texture>(pixels, size, QRect(QPoint(int(entry->Offset.X), int(entry->Offset.Y)), content));
        texture->SetName(entry->Name);
    }
    KeepPreview(key, texture);
    const Borders border{entry->Border[0], entry->Border[1], entry->Border[2], entry->Border[3]};
    const auto sprite = New<Sprite>(texture, Rect{0, 0, entry->Size.X, entry->Size.Y}, entry->Pivot, border);
    sprite->SetName(entry->Name);
    co_return sprite;
}

const BundleEntry* AssetBundle::Find(const QString& name, AssetKind kind) const {
    QString path = name.toLower();
    if (path.startsWith(QString(PREFIX) + '/')) {
        path = path.section('/', 3);
    }
    for (const QString& key : {path, path.left(path.lastIndexOf('.'))}) {
        if (const auto found = _entries.find({kind, key}); found != _entries.end()) {
            return found->second;
        }
    }
    return nullptr;
}

Task<Ref<Sprite>> AssetBundle::LoadSprite(const BundleEntry* entry) {
    if (const Ref<Sprite> shown = _sprites.value(entry).Lock()) {
        co_return shown;
    }
    if (!_decoding.contains(entry)) {
        _decoding.insert(entry, DecodeSprite(entry));
    }
    const Finally forget([&] { _decoding.remove(entry); });
    co_return co_await _decoding.value(entry);
}

Task<Ref<Sprite>> AssetBundle::DecodeSprite(const BundleEntry* entry) {
    const QString key = ShownPictureKey(*entry);
    Ref<Texture> texture = ShownPictures().value(key).Lock();
    if (!texture) {
        const QImage pixels =
            co_await ReadBytes(entry, [](const QByteArray& bytes) { return Decoding::Picture(bytes); });
        texture = New<Texture>(pixels, QSize(int(entry->Size.X), int(entry->Size.Y)),
                               QPoint(int(entry->Offset.X), int(entry->Offset.Y)));
        RememberShownPicture(key, texture);
    }
    const Borders border{entry->Border[0], entry->Border[1], entry->Border[2], entry->Border[3]};
    const auto sprite = New<Sprite>(texture, Rect{0, 0, entry->Size.X, entry->Size.Y}, entry->Pivot, border);
    texture->SetName(entry->Name);
    sprite->SetName(entry->Name);
    _sprites[entry] = sprite;
    co_return sprite;
}

Task<Ref<Asset>> AssetBundle::LoadTemplate(const BundleEntry* entry, int previewSide) {
    if (!entry->Tree->Embedded.isEmpty()) {
        co_return ObjectTemplate::FindEmbedded(entry->Tree->Embedded);
    }
    OrderedMap<QString, Task<Ref<Sprite>>> loads;
    for (const QString& name : BundledTemplate::SpriteNames(*entry->Tree)) {
        if (const BundleEntry* sprite = Find(name, AssetKind::SPRITE)) {
            loads.Set(name, previewSide > 0 ? PreviewSprite(sprite, previewSide) : LoadSprite(sprite));
        }
    }
    co_await WhenAll(loads.Values());
    TemplateSprites sprites;
    for (const auto& [name, load] : loads) {
        sprites.insert(name, load.GetResult());
    }
    co_return New<BundledTemplate>(entry->Name, entry->Tree, sprites);
}

} // namespace Taleon
