#include "editor/script/service/PanelRows.h"

#include "editor/script/service/BackgroundRows.h"

#include <map>

namespace Taleon::Editor {

PanelRows PanelRows::Read(const QString& text) {
    PanelRows read;
    BackgroundRows::ForEachCommandLine(text, [&read](QStringView line, int row) {
        qsizetype word = 1;
        while (word < line.size() && line[word].isLetterOrNumber()) {
            ++word;
        }
        Command& command = read._commands[line.sliced(1, word - 1).toString()];
        if (command.Rows.empty()) {
            command.Line = line.toString();
        }
        command.Rows.push_back(row);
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

} // namespace Taleon::Editor
