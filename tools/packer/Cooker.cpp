/*
 * Converts source files into the bytes stored in a bundle, along with facts such as picture size
 * or sound length. Cook chooses by KindOf: sprites and audio go through CookCached, which runs an
 * encoder only when the cache has no result, while templates and text are handled directly.
 * BundleSource calls Cook from several threads at once, so the encoders keep no shared state.
 */
#include "Cooker.h"

#include <QFileInfo>
#include <QImage>

namespace Taleon::Packer {
namespace {

constexpr QLatin1String TEMPLATE_ENDING(".template.json");
constexpr int JPEG_QUALITY = 92;
constexpr qint64 LARGEST_PLAIN_WAV = 256 * 1024;
/// Transparent pixels kept around a trimmed picture, so that its edge is smoothed like the untrimmed one's.
constexpr int TRIM_MARGIN = 2;

QString ExtensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

QByteArrayView RowOf(const QImage& alpha, int y) {
    // Cut to the width, because scan lines are padded to four bytes and the padding must not take
    // part in comparisons. The view points into the picture, which has to outlive it.
    return {alpha.constScanLine(y), alpha.width()};
}

bool IsOpaque(const QImage& alpha) {
    const QByteArray solid(alpha.width(), '\xFF');
    for (int y = 0; y < alpha.height(); ++y) {
        if (RowOf(alpha, y) != solid) {
            return false;
        }
    }
    return true;
}

/// The first and last row that hold a visible pixel.
std::pair<int, int> VisibleRows(const QImage& alpha) {
    const QByteArray blank(alpha.width(), '\0');
    int first = 0;
    int last = alpha.height() - 1;
    // Stopping at first == last leaves one row even for a wholly transparent picture, so the area
    // is never empty.
    while (first < last && RowOf(alpha, first) == blank) {
        ++first;
    }
    while (first < last && RowOf(alpha, last) == blank) {
        --last;
    }
    return {first, last};
}

QRect VisibleArea(const QImage& alpha) {
    const auto [top, bottom] = VisibleRows(alpha);
    // A clockwise quarter turn makes the leftmost column the top row, so the same row scan finds
    // left and right.
    const auto [left, right] = VisibleRows(alpha.transformed(QTransform().rotate(90)));
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    // The margin is clipped at the picture's edges.
    return (area + QMargins(TRIM_MARGIN, TRIM_MARGIN, TRIM_MARGIN, TRIM_MARGIN)) & alpha.rect();
}

Json EncodeSprite(const QString& file, const QString& target) {
    const QImage image = QImage::fromData(ExtensionOf(file) == "svg" ? Run("rsvg-convert", {file}) : ReadFile(file));
    if (image.isNull()) {
        Fail(file + " is not a picture");
    }
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    const bool opaque = IsOpaque(alpha);
    const QRect area = opaque ? image.rect() : VisibleArea(alpha);
    // JPEG has no transparency, so it is used only for fully opaque pictures. The format is named
    // because the target has no extension to tell it.
    if (!(opaque ? image.save(target, "JPEG", JPEG_QUALITY) : image.copy(area).save(target, "PNG"))) {
        Fail("cannot encode " + file);
    }
    // The size is that of the untrimmed picture. If 100x80 pixels are visible from (10,20) to
    // (29,39), a 24x24 PNG is stored with offset (8,18) and size 100x80.
    return {{"extension", opaque ? "jpg" : "png"},
            {"size", {image.width(), image.height()}},
            {"offset", {area.x(), area.y()}}};
}

Json EncodeAudio(const QString& file, const QString& target) {
    const bool compress = ExtensionOf(file) == "wav" && QFileInfo(file).size() > LARGEST_PLAIN_WAV;
    if (compress) {
        // The bitexact flag keeps varying data out of the file, so equal input gives equal bytes.
        Run("ffmpeg", {"-v", "error", "-nostdin", "-i", file, "-c:a", "libvorbis", "-q:a", "4", "-bitexact", "-f",
                       "ogg", target});
    } else {
        WriteFile(target, ReadFile(file));
    }
    const QByteArray seconds =
        Run("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file});
    // Text that is not a number becomes 0 seconds.
    return {{"extension", compress ? "ogg" : ExtensionOf(file).toStdString()},
            {"seconds", seconds.trimmed().toDouble()}};
}

CookedAsset CookCached(const QString& file, const Cache& cache, Json (*encode)(const QString&, const QString&)) {
    // Keyed by content and extension, not by path: a moved file is not encoded again, and
    // identical copies share one result.
    const QString folder = cache.Get(ExtensionOf(file) + Hash(ReadFile(file)), [&](const QString& draft) {
        WriteFile(draft + "/facts.json", ToBytes(encode(file, draft + "/data")));
    });
    Json facts = ReadJson(folder + "/facts.json");
    const QString extension = TextOf(facts["extension"]);
    // The extension serves to name the stored file; what remains is merged into the index entry.
    facts.erase("extension");
    return {ReadFile(folder + "/data"), extension, facts};
}

} // namespace

SourceKind KindOf(const QString& sourcePath) {
    const QString extension = ExtensionOf(sourcePath);
    // The ending is matched with its case, unlike the extensions below. Other JSON files count as
    // text.
    if (sourcePath.endsWith(TEMPLATE_ENDING)) {
        return SourceKind::TEMPLATE;
    }
    if (QStringList{"svg", "png", "jpg"}.contains(extension)) {
        return SourceKind::SPRITE;
    }
    if (QStringList{"wav", "ogg", "mp3"}.contains(extension)) {
        return SourceKind::AUDIO;
    }
    return SourceKind::TEXT;
}

QString AssetPathOf(const QString& sourcePath) {
    if (KindOf(sourcePath) == SourceKind::TEMPLATE) {
        return sourcePath.chopped(TEMPLATE_ENDING.size());
    }
    const QString extension = ExtensionOf(sourcePath);
    // Only the last extension goes, with its dot: "a.b.png" becomes "a.b".
    return extension.isEmpty() ? sourcePath : sourcePath.chopped(extension.size() + 1);
}

CookedAsset Cook(const QString& file, const Cache& cache) {
    switch (KindOf(file)) {
    case SourceKind::SPRITE: return CookCached(file, cache, EncodeSprite);
    case SourceKind::AUDIO: return CookCached(file, cache, EncodeAudio);
    // Parsed and written anew rather than copied, and without facts.
    case SourceKind::TEMPLATE: return {ToBytes(ReadJson(file)), "json"};
    case SourceKind::TEXT: break;
    }
    return {ReadFile(file), "txt"};
}

} // namespace Taleon::Packer
