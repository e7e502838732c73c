#pragma once

#include <QString>

/// What a panel's change does to the row that the author wrote.
namespace Taleon::Editor::RowRewriter {

/// The row as the author wrote it, with only the values in which `after` differs from `before` taken from `after`.
/// `before` and `after` are the canonical lines of the row's instruction before and after a panel changed it. A value
/// that the panel left as it was keeps its spelling, quotes, place and blanks; one that it changed, added or removed
/// is written as `after` writes it, so a change undone gives the row back as it was. When the row cannot be edited so
/// that it reads as `after` does, the result is `after`. The result has no indentation: the code page keeps the row's.
QString Rewrite(const QString& row, const QString& before, const QString& after);

} // namespace Taleon::Editor::RowRewriter
