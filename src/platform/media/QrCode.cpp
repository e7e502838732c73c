/*
 * Converts between text and QR pictures through ZXing, with UTF-8 text and one grey byte per pixel
 * on both ways.
 */
#include "platform/media/QrCode.h"

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace Taleon {

QImage QrCode::Encode(const QString& text, QSize size) {
    const ZXing::BitMatrix code =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).encode(text.toStdString(), size.width(), size.height());
    const auto pixels = ZXing::ToMatrix<uint8_t>(code);
    // This QImage only borrows the matrix's memory; the conversion makes the copy that outlives
    // it.
    return QImage(pixels.data(), pixels.width(), pixels.height(), pixels.width(), QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_RGB32);
}

std::optional<QString> QrCode::Decode(const QImage& picture) {
    if (picture.isNull()) {
        return std::nullopt;
    }
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const auto hints =
        ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true).setTryRotate(false);
    // The row length is passed because QImage pads rows to four bytes: a width of 101 takes 104.
    const ZXing::Result result = ZXing::ReadBarcode(
        {grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())}, hints);
    return result.isValid() ? std::optional(QString::fromStdString(result.text())) : std::nullopt;
}

} // namespace Taleon
