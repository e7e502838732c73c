#pragma once

#include <QImage>

namespace Taleon {

/// Draws and reads QR codes.
namespace QrCode {

/// Black on white, with its quiet zone.
QImage Encode(const QString& text, QSize size);
/// The text of a code anywhere in the picture.
std::optional<QString> Decode(const QImage& picture);

} // namespace QrCode

} // namespace Taleon
