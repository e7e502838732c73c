#include "resources/bundles/BundleContents.h"

#include "core/util/FileUtils.h"
#include "resources/Decoding.h"
#include "resources/bundles/ZipReader.h"

#include <zlib.h>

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

/// Takes the file out of `files`: entries that shared one could multiply the work that a small bundle causes. Answers
/// whether the entry took a file that was only checked, whose bytes stay in the bundle file.
bool ReadEntry(BundleEntry& entry, BundleFiles& files, QHash<QString, ZipReader::PassedFile>& passed) {
    if (!FileUtils::IsConfinedPath(entry.Path)) {
        throw FormatException("unsafe asset path '" + entry.Path + "'");
    }
    if (!files.Contains(entry.File)) {
        throw FormatException("the index names the missing file '" + entry.File + "'");
    }
    entry.Kind = KindOf(entry);
    entry.Bytes = std::exchange(files.At(entry.File), {});
    const std::optional<ZipReader::PassedFile> left =
        passed.contains(entry.File) ? std::optional(passed.take(entry.File)) : std::nullopt;
    entry.ByteCount = left ? qsizetype(left->Size) : entry.Bytes.size();
    entry.ByteHash =
        left ? left->Crc
             : crc32_z(0, reinterpret_cast<const Bytef*>(entry.Bytes.constData()), size_t(entry.Bytes.size()));
    if (entry.Kind == AssetKind::SPRITE &&
        !(FitsPicture(entry.Size, 1) && FitsPicture(entry.Offset, 0) && entry.Border.size() == 4)) {
        throw FormatException("bad measures for the sprite '" + entry.Path + "'");
    }
    if (entry.Kind == AssetKind::TEMPLATE) {
        entry.Tree = New<TemplateNode>(TemplateNode::Parse(std::exchange(entry.Bytes, {})));
    }
    return left.has_value();
}

/// The files that the pictures and sounds hold, each named by the first entry that names it.
QSet<QString> PicturesAndSounds(const BundleContents& contents) {
    QSet<QString> named;
    QSet<QString> found;
    for (const BundleEntry& entry : contents.Assets) {
        if (!named.contains(entry.File) && (entry.Type == "sprite" || entry.Type == "audio")) {
            found.insert(entry.File);
        }
        named.insert(entry.File);
    }
    return found;
}

BundleContents ReadIndex(const QByteArray& file) {
    ZipReader::CheckDirectory(file, MAX_UNPACKED_BYTES);
    const QByteArray index = ZipReader::FindOne(file, "index.json", MAX_UNPACKED_BYTES).value_or(QByteArray());
    if (index.isEmpty()) {
        throw FormatException("the bundle has no usable index");
    }
    if (index.size() > MAX_INDEX_BYTES) {
        const auto megabytes = [](qsizetype bytes) { return QString::number(double(bytes) / (1024 * 1024), 'f', 1); };
        throw FormatException("the bundle's index is too large: " + megabytes(index.size()) +
                              " MB, where an index may take " + megabytes(MAX_INDEX_BYTES) + " MB");
    }
    auto contents = JsonRules::FromText<BundleContents>(index);
    if (contents.Format != FORMAT) {
        throw FormatException("unknown bundle format " + QString::number(contents.Format));
    }
    return contents;
}

} // namespace

BundleContents BundleContents::Read(const QByteArray& file, bool leaveInFile) {
    try {
        BundleContents contents = ReadIndex(file);
        // What is left in the file is unpacked piece by piece to check it, never copied out whole: some 60 MB of the
        // game's bundles at every start of the editor.
        QHash<QString, ZipReader::PassedFile> passed;
        BundleFiles files = ZipReader::ReadAll(file, MAX_UNPACKED_BYTES,
                                               leaveInFile ? PicturesAndSounds(contents) : QSet<QString>(), passed);
        for (BundleEntry& entry : contents.Assets) {
            entry.LeftInFile = ReadEntry(entry, files, passed);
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
