#include "editor/translation/service/ImportPlace.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {

void PrintTo(const ImportPlace& place, std::ostream* out) {
    *out << "{way " << int(place.How) << ", row " << place.Row << ", " << place.Lines << " lines into "
         << place.ChapterLines << "}";
}

namespace {

using Way = ImportPlace::Way;

const QString CHAPTER = "*label start\n@author Hello there.\n\n*choice Where to?\n*option North\n*goto start\n*end";
const QString TRANSLATED = "*label start\n@author Bonjour.\n\n*choice Où aller ?\n*option Nord\n*goto start\n*end";

// An import brings a whole chapter: it takes the place of the text it was made from (or of a translation of it), so
// that the chapter never holds it twice, and it goes in at the caret's row, as the code page puts a text in, into an
// empty chapter or beside other text.
TEST(ImportPlace, AnImportTakesThePlaceOfItsOwnTextAndGoesInAtTheCaretsRowElsewhere) {
    const struct {
        const char* Name;
        QString Chapter;
        int CaretRow;
        ImportPlace Expected;
    } cases[] = {
        {"an empty chapter", "", 0, {Way::IntoEmpty, 0, 7, 1}},
        {"a chapter of blank rows, on the third", "\n  \n\t\n", 2, {Way::IntoEmpty, 2, 7, 4}},
        {"the chapter it was made from", CHAPTER, 3, {Way::InPlaceOfText, 3, 7, 7}},
        {"a translation that an import filled", TRANSLATED, 6, {Way::InPlaceOfText, 6, 7, 7}},
        {"the chapter with a CR LF line end", QString(CHAPTER).replace("\n", "\r\n"), 0, {Way::InPlaceOfText, 0, 7, 7}},
        {"other text, the caret on a line: below it", "*music name=mKeeper\n@author Other.", 0, {Way::AtRow, 1, 7, 2}},
        {"other text, the caret on a blank row: into it", "@author Other.\n\n@author More.", 1, {Way::AtRow, 1, 7, 3}},
        {"the chapter with a line more, the caret on a blank row", CHAPTER + "\n*goto start", 2, {Way::AtRow, 2, 7, 8}},
        {"a caret past the end", "@author Other.", 40, {Way::AtRow, 1, 7, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImportPlace::Of(c.Chapter, c.CaretRow, TRANSLATED), c.Expected) << c.Name;
    }
}

} // namespace
} // namespace Taleon::Editor
