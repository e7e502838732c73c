#pragma once

#include <QImage>

namespace Taleon {

/// The built-in picture effects. They work on premultiplied pixels, on the processor, so every renderer shows them.
namespace Effects {

QStringList Names();
/// An unknown name changes nothing.
void Apply(const QString& name, QImage& image);
/// Multiplies by the colour, whose alpha is ignored.
void Tint(const QColor& color, QImage& image);

} // namespace Effects

} // namespace Taleon
