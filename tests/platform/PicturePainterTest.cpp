/*
 * Paints one sample twice, with a plain QPainter and with a PicturePainter, on equal images, and
 * expects equal pixels in three formats. The sample mixes partly covered edges, blending and a
 * composition that reads the alpha already there, where a difference in pixel handling would show.
 */
#include "platform/scene/Effects.h"
#include <gtest/gtest.h>

namespace Taleon {

namespace {

/// Smoothed edges, a blend and a picture drawn over, as the plates and tints paint.
void PaintSample(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 40, 90, 180));
    painter.drawEllipse(QRectF(3.5, 2.25, 40, 27));
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.fillRect(QRect(10, 0, 20, 32), QColor(20, 160, 60));
    QImage stamp(7, 5, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(QColor(0, 0, 255, 128));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QPointF(30.5, 20.5), stamp);
}

QImage Blank(QImage::Format format) {
    QImage image(48, 32, format);
    // Each image starts from the same opaque colour, so any difference comes from the painting.
    image.fill(QColor(240, 230, 10, 255));
    return image;
}

} // namespace

TEST(PicturePainter, PaintsThePicturesOwnPixelsAsAPainterOnItDoes) {
    for (const QImage::Format format :
         {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_RGBA8888_Premultiplied}) {
        QImage expected = Blank(format);
        {
            QPainter painter(&expected);
            PaintSample(painter);
        }
        QImage painted = Blank(format);
        // QImage shares its pixels between copies until one is written to, so this copy shows
        // whether the painter detaches first.
        const QImage before = painted;
        {
            // The inner block ends the painter before the images are compared.
            PicturePainter painter(painted);
            PaintSample(painter);
        }
        EXPECT_EQ(painted, expected) << "format " << format;
        EXPECT_EQ(before, Blank(format)) << "a copy that shared the pixels changed, format " << format;
        EXPECT_FALSE(painted.paintingActive());
    }
}

} // namespace Taleon
