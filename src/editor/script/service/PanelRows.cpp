/*
 * Cuts a chapter's text once into an index of commands and a list of look lines, then answers from
 * these which lines lie near a row. `Read` fills both in one pass, and the two const queries only
 * read them. Each query sorts its hits by distance through a multimap, so the nearest line comes
 * first.
 */
#include "editor/script/service/PanelRows.h"

#include "editor/script/service/BackgroundRows.h"

#include <map>

namespace Taleon::Editor {
namespace {

/// The answers and commands whose panels show a character in a look that the row names.
bool ShowsLook(const QString& command) {
    static const QSet<QString> LOOKS = {"heroOption",        "hairOption",  "clothesOption",
                                        "accessoriesOption", "actorOption", "clothes",
                                        "heroClothes",       "appearance",  "heroAppearance"};
    return LOOKS.contains(command);
}

} // namespace

PanelRows PanelRows::Read(const QString& text) {
    PanelRows read;
    BackgroundRows::ForEachCommandLine(text, [&read](QStringView line, int row) {
        qsizetype word = 1;
        while (word < line.size() && line[word].isLetterOrNumber()) {
            ++word;
        }
        const QString name = line.sliced(1, word - 1).toString();
        Command& command = read._commands[name];
        // Only the command's first line is kept, so `Near` may return text from a far row: with
        // one command on rows 3 and 90, a hit on 90 gives the line of row 3.
        if (command.Rows.empty()) {
            command.Line = line.toString();
        }
        command.Rows.push_back(row);
        if (ShowsLook(name)) {
            read._looks.emplace_back(row, line.toString());
        }
    });
    return read;
}

QStringList PanelRows::Near(int row) const {
    std::multimap<int, QString> byDistance;
    for (const Command& command : _commands) {
        if (const std::optional<int> distance = BackgroundRows::NearDistance(command.Rows, row)) {
            byDistance.emplace(*distance, command.Line);
        }
    }
    QStringList near;
    for (const auto& [distance, line] : byDistance) {
        near << line;
    }
    return near;
}

QStringList PanelRows::LooksNear(int row) const {
    std::multimap<int, QString> byDistance;
    // The binary search needs `_looks` ascending by row, which holds as long as `Read` is handed
    // the rows in order.
    const auto first =
        std::ranges::lower_bound(_looks, row - BackgroundRows::ROWS_ABOVE, {}, &std::pair<int, QString>::first);
    for (auto look = first; look != _looks.end() && look->first <= row + BackgroundRows::ROWS_BELOW; ++look) {
        // The row's own panel builds its look.
        if (look->first != row) {
            byDistance.emplace(std::abs(look->first - row), look->second);
        }
    }
    QStringList near;
    for (const auto& [distance, line] : byDistance) {
        // Equal lines appear once, at their smallest distance.
        if (!near.contains(line)) {
            near << line;
        }
    }
    return near;
}

} // namespace Taleon::Editor
