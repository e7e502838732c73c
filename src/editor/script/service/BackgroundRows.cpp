#include "editor/script/service/BackgroundRows.h"

#include <algorithm>
#include <map>

namespace Taleon::Editor {
namespace {

bool IsWordCharacter(QChar character) {
    return character.isLetterOrNumber() || character == u'_' || character == u'-' || character == u'.';
}

/// The words of a command line after its command: values such as `name=bCave` or `"bCave"` give `bCave`.
void AddWords(QStringView line, int row, QHash<QString, std::vector<int>>& rows) {
    qsizetype at = line.indexOf(u'*') + 1;
    bool command = true;
    while (at < line.size()) {
        while (at < line.size() && !IsWordCharacter(line[at])) {
            ++at;
        }
        const qsizetype start = at;
        while (at < line.size() && IsWordCharacter(line[at])) {
            ++at;
        }
        if (at > start && !std::exchange(command, false)) {
            std::vector<int>& found = rows[line.sliced(start, at - start).toString()];
            if (found.empty() || found.back() != row) {
                found.push_back(row);
            }
        }
    }
}

} // namespace

BackgroundRows BackgroundRows::Read(const QString& text) {
    BackgroundRows read;
    int row = 0;
    for (qsizetype start = 0; start <= text.size(); ++row) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        const QStringView line = QStringView(text).sliced(start, end - start).trimmed();
        if (line.startsWith(u'*')) {
            AddWords(line, row, read._rows);
        }
        start = end + 1;
    }
    return read;
}

void BackgroundRows::KeepOnly(const std::function<bool(const QString&)>& isBackground) {
    _rows.removeIf([&isBackground](const auto& word) { return !isBackground(word.key()); });
}

QStringList BackgroundRows::Near(int row) const {
    std::multimap<int, QString> byDistance;
    for (auto word = _rows.cbegin(); word != _rows.cend(); ++word) {
        const std::vector<int>& rows = word.value();
        // The first row at or after the start of the near rows.
        const auto found = std::ranges::lower_bound(rows, row - ROWS_ABOVE);
        if (found != rows.end() && *found <= row + ROWS_BELOW) {
            byDistance.emplace(std::abs(*found - row), word.key());
        }
    }
    QStringList near;
    for (const auto& [distance, id] : byDistance) {
        near << id;
    }
    return near;
}

} // namespace Taleon::Editor
