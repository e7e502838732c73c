#pragma once

#include <QString>

namespace Taleon::Editor {

/// A number typed into a command panel, as the row stores it: between double quotes, 0 for a text that is no whole
/// number.
inline QString QuotedWholeNumber(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return QStringLiteral("\"%1\"").arg(ok ? number : 0);
}

/// A stored value as an input shows it: without its double quotes.
inline QString WithoutQuotes(QString value) {
    return value.remove('"');
}

} // namespace Taleon::Editor
