/*
 * Indexes the words of a script's command lines by row and answers which of them stand near a
 * given row. Read collects every word after the command, whatever it means, so KeepOnly has to run
 * before Near gives backgrounds alone. The row lists are in ascending order, which the search in
 * NearDistance relies on.
 */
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
    // Starts behind the star. In "*show name=bCave" the first word, "show", is passed over as the
    // command, and both "name" and "bCave" are recorded.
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
            // Rows arrive in ascending order, so comparing with the last entry is enough to keep a
            // word that stands twice in one line from adding its row twice.
            if (found.empty() || found.back() != row) {
                found.push_back(row);
            }
        }
    }
}

} // namespace

void BackgroundRows::ForEachCommandLine(const QString& text,
                                        const std::function<void(QStringView line, int row)>& use) {
    int row = 0;
    // "<=" lets the empty line after a final line break count as a row too; an empty text has one
    // row. Lines without a star still advance the row number. The views point into `text` and must
    // not outlive it.
    for (qsizetype start = 0; start <= text.size(); ++row) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        const QStringView line = QStringView(text).sliced(start, end - start).trimmed();
        if (line.startsWith(u'*')) {
            use(line, row);
        }
        start = end + 1;
    }
}

std::optional<int> BackgroundRows::NearDistance(const std::vector<int>& rows, int row) {
    // The first row at or after the start of the near rows.
    const auto found = std::ranges::lower_bound(rows, row - ROWS_ABOVE);
    // For row 100 the window is 85 to 160. The rows 80, 90 and 140 give 90, so the distance is 10;
    // the rows 80 and 170 give none.
    if (found != rows.end() && *found <= row + ROWS_BELOW) {
        return std::abs(*found - row);
    }
    return std::nullopt;
}

BackgroundRows BackgroundRows::Read(const QString& text) {
    BackgroundRows read;
    ForEachCommandLine(text, [&read](QStringView line, int row) { AddWords(line, row, read._rows); });
    return read;
}

void BackgroundRows::KeepOnly(const std::function<bool(const QString&)>& isBackground) {
    _rows.removeIf([&isBackground](const auto& word) { return !isBackground(word.key()); });
}

QStringList BackgroundRows::Near(int row) const {
    // A multimap, because several words can lie at the same distance; a map would keep only one of
    // them. Their order among themselves follows the hash and is not fixed.
    std::multimap<int, QString> byDistance;
    for (auto word = _rows.cbegin(); word != _rows.cend(); ++word) {
        if (const std::optional<int> distance = NearDistance(word.value(), row)) {
            byDistance.emplace(*distance, word.key());
        }
    }
    QStringList near;
    for (const auto& [distance, id] : byDistance) {
        near << id;
    }
    return near;
}

} // namespace Taleon::Editor
