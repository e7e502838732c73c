#pragma once

#include <QString>

namespace Taleon::Editor {

/// Where an imported chapter goes in the chapter open in the editor, which the author is told before it goes in. An
/// import brings a whole chapter: into an empty chapter it goes in at the caret's row; into a chapter that holds the
/// text it was made from (the original, or a translation of it), which the game reads line by line as it reads the
/// import, it takes that text's place, so that the chapter is never doubled; into a chapter of other text it goes in at
/// the caret's row, beside that text. Made on any thread.
struct ImportPlace {
    enum class Way { IntoEmpty, InPlaceOfText, AtRow };

    Way How = Way::IntoEmpty;
    /// From 0: the row of the import's first line, or for `InPlaceOfText` the row that the caret stays on.
    int Row = 0;
    /// The lines that the import brings.
    int Lines = 0;
    /// The lines that the chapter holds now.
    int ChapterLines = 0;

    /// For `imported` into `chapter` with the caret on `caretRow` (from 0), as the code page puts a text in at the
    /// caret's row: into the row when it is blank, else below it.
    static ImportPlace Of(const QString& chapter, int caretRow, const QString& imported);
    /// The lines of a text as the code page shows them: one more than its line ends.
    static int LinesOf(const QString& text);

    bool operator==(const ImportPlace&) const = default;
};

} // namespace Taleon::Editor
