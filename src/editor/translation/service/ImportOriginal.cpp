/*
 * Rebuilds the author's text by comparing three versions of a chapter line by line.
 */
#include "editor/translation/service/ImportOriginal.h"

#include <QStringList>

namespace Taleon::Editor {

QString ImportOriginal::Of(const std::optional<QString>& before, const std::optional<QString>& imported,
                           const QString& now) {
    if (!before || !imported) {
        return now;
    }
    if (now == *imported) {
        return *before;
    }
    const QStringList beforeLines = before->split(u'\n');
    const QStringList importedLines = imported->split(u'\n');
    QStringList lines = now.split(u'\n');
    // Lines are matched by position alone, so differing counts leave nothing to compare.
    if (lines.size() != importedLines.size() || beforeLines.size() != importedLines.size()) {
        return now;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Before "a, b", imported "x, y" and now "x, z", one per line, give "a, z".
        if (lines[i] == importedLines[i]) {
            lines[i] = beforeLines[i];
        }
    }
    return lines.join(u'\n');
}

} // namespace Taleon::Editor
