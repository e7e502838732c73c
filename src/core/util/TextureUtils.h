#pragma once

namespace Taleon::TextureUtils {

/// The smallest rectangle, in the picture's own coordinates, around the pixels that are not fully transparent.
/// Empty when there are none.
QRect FindBorders(const QImage& picture);

/// The visible part, grown to the right and upwards with transparent pixels to a multiple of 4.
/// A null picture when nothing is visible.
QImage CropTexture(const QImage& picture);

} // namespace Taleon::TextureUtils
