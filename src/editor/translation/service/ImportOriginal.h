#pragma once

#include <QString>

#include <optional>

namespace Taleon::Editor {

/// The author's text that an import into a chapter reads its files against, where an earlier import of the chapter's
/// own files filled it with a translation. Made on any thread.
struct ImportOriginal {
    /// `before`: the text that the earlier import read its files against; `imported`: what the chapter held right after
    /// it; `now`: the chapter as it stands. A line that still holds what the import put there reads as the author's
    /// line from before it; a line that the author changed since (Ctrl+Z, or an edit) reads as it stands. A chapter
    /// whose lines are no longer those that the import put in, in number, or of which nothing is known, is its own
    /// original.
    static QString Of(const std::optional<QString>& before, const std::optional<QString>& imported, const QString& now);
};

} // namespace Taleon::Editor
