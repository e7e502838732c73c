#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace Taleon::Editor {

/// The rows of each command of a chapter, with one of its lines, read once as the chapter opens: the panels of the
/// kinds near the caret are made while the author reads, before the caret first reaches a row of their kind. Every
/// line of the commands whose panels show a character's look is kept too, so that those looks are decoded ahead. The
/// near rows are those of `BackgroundRows`.
class PanelRows {
public:
    /// May run on any thread.
    static PanelRows Read(const QString& text);
    /// A line of each command that a row near `row` gives, nearest first.
    QStringList Near(int row) const;
    /// The lines of the rows near `row`, but not its own, whose panels show a look, nearest first.
    QStringList LooksNear(int row) const;

private:
    struct Command {
        QString Line;
        std::vector<int> Rows;
    };

    QHash<QString, Command> _commands;
    /// Row and line, by row.
    std::vector<std::pair<int, QString>> _looks;
};

} // namespace Taleon::Editor
