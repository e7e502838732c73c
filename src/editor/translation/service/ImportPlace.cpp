/*
 * Chooses how an imported text enters a chapter and which row goes with that choice, testing for a
 * blank chapter before comparing the shapes of the two texts.
 */
#include "editor/translation/service/ImportPlace.h"

#include "editor/translation/service/ChapterShape.h"

#include <QStringList>

#include <algorithm>

namespace Taleon::Editor {

int ImportPlace::LinesOf(const QString& text) {
    return int(text.count(u'\n')) + 1;
}

ImportPlace ImportPlace::Of(const QString& chapter, int caretRow, const QString& imported) {
    ImportPlace place;
    place.Lines = LinesOf(imported);
    place.ChapterLines = LinesOf(chapter);
    const QStringList rows = chapter.split(u'\n');
    // Splitting gives at least one row even for an empty chapter, so the upper bound is never
    // negative.
    const int row = std::clamp(caretRow, 0, int(rows.size()) - 1);
    place.Row = row;
    if (chapter.trimmed().isEmpty()) {
        place.How = Way::IntoEmpty;
        return place;
    }
    if (ChapterShape::Of(chapter).LinesReadOtherwise(ChapterShape::Of(imported)).empty()) {
        place.How = Way::InPlaceOfText;
        // The import may be shorter: row 40 with a 10-line import becomes row 9.
        place.Row = std::min(row, place.Lines - 1);
        return place;
    }
    place.How = Way::AtRow;
    if (!rows[row].trimmed().isEmpty()) {
        ++place.Row;
    }
    return place;
}

} // namespace Taleon::Editor
