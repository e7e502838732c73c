#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Taleon::Editor {

/// The rows on which a chapter's command lines name each background, read once as the chapter opens, so that the
/// previews of the backgrounds near the caret are decoded while the author reads, before the caret reaches their rows.
/// Typing moves rows a little; near stays near enough for that.
class BackgroundRows {
public:
    /// Rows above the caret and below it that count as near: about what the code page shows, most of it below.
    static constexpr int ROWS_ABOVE = 15;
    static constexpr int ROWS_BELOW = 60;

    /// Calls `use` with each command line of the text, trimmed, and its row (from 0).
    static void ForEachCommandLine(const QString& text, const std::function<void(QStringView line, int row)>& use);
    /// How far from `row` the first of `rows` (ascending) that is near it lies, if one is.
    static std::optional<int> NearDistance(const std::vector<int>& rows, int row);

    /// Every word of the command lines, with the rows (from 0) that hold it. May run on any thread.
    static BackgroundRows Read(const QString& text);
    /// Leaves out the words that are no background.
    void KeepOnly(const std::function<bool(const QString&)>& isBackground);
    /// The backgrounds named near `row`, nearest first.
    QStringList Near(int row) const;

private:
    QHash<QString, std::vector<int>> _rows;
};

} // namespace Taleon::Editor
