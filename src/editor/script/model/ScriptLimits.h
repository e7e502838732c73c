#pragma once

#include "engine/StoryLimits.h"

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace Taleon::Editor::ScriptLimits {

/// The longest line, in characters (UTF-16 units), that the editor opens and that the code page takes: a longer one
/// fits no bubble or answer, and the code page takes seconds and hundreds of megabytes to lay it out. The server
/// refuses to store a script with a longer one.
inline constexpr qsizetype MAX_LINE_LENGTH = StoryLimits::MAX_LINE_LENGTH;
/// The most tokens that the game reads in a command line; the game refuses a script with a line of more.
inline constexpr int MAX_TOKENS_IN_LINE = StoryLimits::MAX_TOKENS_IN_LINE;

/// A line that no chapter holds: longer than the editor takes, or of more tokens than the game reads.
struct LineTooLong {
    int Line = 0; ///< From 1.
    /// In characters, without its line end.
    qsizetype Length = 0;
    /// More tokens than the game reads in a line: the game refuses the chapter too.
    bool TooManyTokens = false;

    bool operator==(const LineTooLong&) const = default;
};

/// The first line of `text` that no chapter holds, by the one rule that the opening of a chapter, the code page's
/// insertions and an import share; none for a text that a chapter holds. `firstIndent` characters stand before its
/// first line (a text put in at an indented row). Its time grows with the text's length.
std::optional<LineTooLong> FindLineTooLong(QStringView text, qsizetype firstIndent = 0);

} // namespace Taleon::Editor::ScriptLimits
