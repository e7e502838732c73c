/*
 * Scans a picture's alpha channel row by row for its visible bounds, from which the crop takes a
 * rectangle of whole blocks.
 */
#include "core/util/TextureUtils.h"

namespace Taleon::TextureUtils {
namespace {

int RoundUpToBlock(int size) {
    constexpr int BLOCK = 4;
    // A width of 5 gives (5 + 3) / 4 * 4 = 8, while 8 stays 8.
    return (size + BLOCK - 1) / BLOCK * BLOCK;
}

} // namespace

QRect FindBorders(const QImage& picture) {
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    QRect borders;
    for (int y = 0; y < alpha.height(); ++y) {
        const std::string_view row(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
        const size_t first = row.find_first_not_of('\0');
        if (first != std::string_view::npos) {
            borders |= QRect(static_cast<int>(first), y, static_cast<int>(row.find_last_not_of('\0') - first + 1), 1);
        }
    }
    return borders;
}

QImage CropTexture(const QImage& picture) {
    const QRect borders = FindBorders(picture);
    if (borders.isEmpty()) {
        return {};
    }
    QRect cropped(0, 0, RoundUpToBlock(borders.width()), RoundUpToBlock(borders.height()));
    // Keeps the bottom-left corner in place; copy() fills whatever then lies outside the picture
    // with transparent ARGB pixels.
    cropped.moveBottomLeft(borders.bottomLeft());
    return picture.convertToFormat(QImage::Format_ARGB32).copy(cropped);
}

} // namespace Taleon::TextureUtils
