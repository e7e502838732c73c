#pragma once

#include <QImage>
#include <QPainter>

namespace Taleon {

namespace Detail {

/// A view of a picture's pixels, which shares them and owns nothing.
struct PixelsView {
    explicit PixelsView(QImage& image);

    QImage View;
};

} // namespace Detail

/// Paints on a picture as a `QPainter` on it would. A `QImage` keeps the engine of the first painter on it, with its
/// rasterizer's buffers, for as long as its pixels live: kilobytes for each drawn picture that a cache holds. This one
/// paints through a view of the pixels, and the engine goes with the view.
class PicturePainter final : private Detail::PixelsView, public QPainter {
public:
    explicit PicturePainter(QImage& image) : PixelsView(image), QPainter(&View) {}
};

/// The built-in picture effects. They work on premultiplied pixels, on the processor, so every renderer shows them.
namespace Effects {

QStringList Names();
/// An unknown name changes nothing.
void Apply(const QString& name, QImage& image);
/// Multiplies by the colour, whose alpha is ignored.
void Tint(const QColor& color, QImage& image);

} // namespace Effects

} // namespace Taleon
