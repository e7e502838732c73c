#pragma once

#include "platform/async/Task.h"
#include "resources/bundles/BundleContents.h"

namespace Taleon {

class MappedFile;

/// A bundle in memory. One read from a file keeps the file mapped and reads what its pictures and sounds hold only when
/// an asset is made of them. The assets that it hands out own their data, so they outlive it.
class AssetBundle final : public Object {
public:
    static constexpr auto PREFIX = "assets/bundles";

    /// These read off the main thread, and fail with the reason for a bundle that is not sound.
    static Task<Ref<AssetBundle>> LoadFromFile(QString path);
    static Task<Ref<AssetBundle>> LoadFromMemory(QByteArray bytes);

    explicit AssetBundle(BundleContents contents, Ref<const MappedFile> file = nullptr);

    const QString& Name() const { return _contents.Name; }
    QStringList GetAllAssetNames() const;

    /// By path or bare name, in any case, with any extension or none. Null when there is no such asset of that kind.
    Task<Ref<Asset>> LoadAsset(QString name, AssetKind kind);
    /// A picture for a small preview, its pixels decoded only as fine as `longestSide` pixels along its frame's
    /// longer side need (see `Decoding::Picture`; a picture trimmed to part of its frame is scaled as its frame is),
    /// under a sprite of the picture's own size in units; a template's pictures likewise. The latest previews are kept,
    /// by file and side, for the next panel that shows one; a picture that is shown whole already is given whole. Null
    /// when there is no such asset.
    Task<Ref<Asset>> LoadPreview(QString name, AssetKind kind, int longestSide);
    /// Lets every kept preview go: the next preview of each picture is decoded anew.
    static void ForgetKeptPreviews();
    /// Whether a bundle gives back the pages of its file that the reading of a picture touched, once the picture is
    /// decoded: off unless the program asks. Each give-back also flushes the address caches of the program's threads;
    /// the game reads pictures of a few bundles at a time, where the editor's chapter screen reads hundreds.
    static void GiveBackReadPages(bool giveBack);

private:
    const BundleEntry* Find(const QString& name, AssetKind kind) const;
    Task<Ref<Sprite>> LoadSprite(const BundleEntry* entry);
    Task<Ref<Sprite>> DecodeSprite(const BundleEntry* entry);
    Task<Ref<Sprite>> PreviewSprite(const BundleEntry* entry, int longestSide);
    /// With `previewSide`, its pictures are previews of that many pixels.
    Task<Ref<Asset>> LoadTemplate(const BundleEntry* entry, int previewSide = 0);
    /// What `use` makes of the entry's bytes, off the main thread; bytes left in the file are read there too.
    template <class Use>
    auto ReadBytes(const BundleEntry* entry, Use use) const;

    BundleContents _contents;
    Ref<const MappedFile> _file;
    std::map<std::pair<AssetKind, QString>, const BundleEntry*> _entries;
    /// A picture is decoded once for as long as anyone shows it.
    QHash<const BundleEntry*, WeakRef<Sprite>> _sprites;
    QHash<const BundleEntry*, Task<Ref<Sprite>>> _decoding;
};

} // namespace Taleon
