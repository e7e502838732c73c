#include "resources/bundles/BundleContents.h"

#include "core/util/FileUtils.h"
#include "resources/Decoding.h"
#include "resources/bundles/ZipReader.h"

namespace Taleon {

namespace {

constexpr int FORMAT = 1;
/// A dozen times the largest bundle of the content, and less than a hundred megabytes above what the game needs.
constexpr qint64 MAX_UNPACKED_BYTES = qint64(64) * 1024 * 1024;
constexpr qsizetype MAX_INDEX_BYTES = qsizetype(4) * 1024 * 1024;

using BundleFiles = OrderedMap<QString, QByteArray>;

AssetKind KindOf(const BundleEntry& entry) {
    static const QHash<QString, AssetKind> KINDS = {{"sprite", AssetKind::SPRITE},
                                                    {"audio", AssetKind::AUDIO},
                                                    {"text", AssetKind::TEXT},
                                                    {"template", AssetKind::TEMPLATE}};
    if (!KINDS.contains(entry.Type)) {
        throw FormatException("unknown asset type '" + entry.Type + "'");
    }
    return KINDS.value(entry.Type);
}

bool FitsPicture(Vector2 size, float least) {
    return std::min(size.X, size.Y) >= least && std::max(size.X, size.Y) <= Decoding::MAX_PICTURE_SIDE;
}

/// Takes the file out of `files`: entries that shared one could multiply the work that a small bundle causes.
void ReadEntry(BundleEntry& entry, BundleFiles& files) {
    if (!FileUtils::IsConfinedPath(entry.Path)) {
        throw FormatException("unsafe asset path '" + entry.Path + "'");
    }
    if (!files.Contains(entry.File)) {
        throw FormatException("the index names the missing file '" + entry.File + "'");
    }
    entry.Kind = KindOf(entry);
    entry.Bytes = std::exchange(files.At(entry.File), {});
    entry.ByteCount = entry.Bytes.size();
    entry.ByteHash = qHash(entry.Bytes);
    if (entry.Kind == AssetKind::SPRITE &&
        !(FitsPicture(entry.Size, 1) && FitsPicture(entry.Offset, 0) && entry.Border.size() == 4)) {
        throw FormatException("bad measures for the sprite '" + entry.Path + "'");
    }
    if (entry.Kind == AssetKind::TEMPLATE) {
        entry.Tree = New<TemplateNode>(TemplateNode::Parse(std::exchange(entry.Bytes, {})));
    }
}

} // namespace

BundleContents BundleContents::Read(const QByteArray& file, bool leaveInFile) {
    BundleFiles files = ZipReader::ReadAll(file, MAX_UNPACKED_BYTES);
    const QByteArray index = files.Get("index.json");
    if (index.isEmpty() || index.size() > MAX_INDEX_BYTES) {
        throw FormatException("the bundle has no usable index");
    }
    try {
        auto contents = JsonRules::FromText<BundleContents>(index);
        if (contents.Format != FORMAT) {
            throw FormatException("unknown bundle format " + QString::number(contents.Format));
        }
        QSet<QString> taken;
        for (BundleEntry& entry : contents.Assets) {
            ReadEntry(entry, files);
            // Only the entry that took the file finds it there again.
            const bool first = !taken.contains(entry.File);
            taken.insert(entry.File);
            if (leaveInFile && first && (entry.Kind == AssetKind::SPRITE || entry.Kind == AssetKind::AUDIO)) {
                entry.Bytes = {};
                entry.LeftInFile = true;
            }
        }
        return contents;
    } catch (const JsonException& error) {
        throw FormatException("bad index or template: " + error.Message());
    }
}

QByteArray BundleContents::ReadBytes(const QByteArray& file, const BundleEntry& entry) {
    return entry.LeftInFile ? ZipReader::ReadOne(file, entry.File, MAX_UNPACKED_BYTES) : entry.Bytes;
}

} // namespace Taleon
