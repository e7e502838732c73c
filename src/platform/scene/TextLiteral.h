#pragma once

#include <QString>

namespace Taleon {

/// The text as typed, for a label: no tag in it is read, and it shows the same. A word joiner after each '<' keeps the
/// tag reader off; `FromLiteralText` takes them out again.
QString LiteralText(const QString& text);
QString FromLiteralText(const QString& text);

} // namespace Taleon
