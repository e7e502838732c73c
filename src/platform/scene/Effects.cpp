/*
 * Changes pictures in place by name: Apply finds the function for a name in a table and runs it on
 * the picture. The effects that add a colour lay it over the whole picture through Blend, directly
 * or by way of Tint.
 */
#include "platform/scene/Effects.h"

namespace Taleon {

// The non-const bits() detaches the image first, so painting through the view changes this picture
// and no copy that shared its pixels. Blend's `original` stays as it was for this reason.
Detail::PixelsView::PixelsView(QImage& image)
    : View(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format()) {
    View.setColorTable(image.colorTable());
    View.setDevicePixelRatio(image.devicePixelRatio());
}

namespace Effects {
namespace {

constexpr int BLUR_SHRINK = 10;

/// Paints `color` over the picture in that mode, and keeps the picture's alpha.
void Blend(QImage& image, QPainter::CompositionMode mode, const QColor& color) {
    const QImage original = image;
    PicturePainter painter(image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), Qt::black);
    painter.setCompositionMode(mode);
    painter.fillRect(image.rect(), color);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, original);
}

void Grayscale(QImage& image) {
    // The gray copy has no alpha, so SourceIn gives it the alpha that the picture still holds.
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    PicturePainter painter(image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, gray);
}

void Sepia(QImage& image) {
    Grayscale(image);
    Tint(QColor(255, 222, 173), image);
}

void Night(QImage& image) {
    Tint(QColor(110, 130, 200), image);
}

void Dream(QImage& image) {
    Blend(image, QPainter::CompositionMode_Screen, QColor(80, 50, 90));
}

void Silhouette(QImage& image) {
    Tint(Qt::black, image);
}

void Blur(QImage& image) {
    // A picture of 200 by 4 shrinks to 20 by 1: 0.4 rounds to 0, and scaling to an empty size
    // would give a null picture.
    const QSize small = (image.size() / BLUR_SHRINK).expandedTo({1, 1});
    image = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QMap<QString, void (*)(QImage&)> EFFECTS = {
    {"blur", Blur},   {"dream", Dream}, {"grayscale", Grayscale},
    {"night", Night}, {"sepia", Sepia}, {"silhouette", Silhouette},
};

} // namespace

QStringList Names() {
    return EFFECTS.keys();
}

void Apply(const QString& name, QImage& image) {
    // value() gives a null pointer for an unknown name.
    if (const auto effect = EFFECTS.value(name)) {
        effect(image);
    }
}

void Tint(const QColor& color, QImage& image) {
    if (color.rgb() != qRgb(255, 255, 255)) {
        Blend(image, QPainter::CompositionMode_Multiply, color.rgb());
    }
}

} // namespace Effects

} // namespace Taleon
