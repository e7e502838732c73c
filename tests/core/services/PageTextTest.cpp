#include "core/services/PageText.h"

#include <gtest/gtest.h>

namespace Taleon {
namespace {

JsonValue Record(int fromRow, int fromColumn, int toRow, int toColumn, const char* text) {
    return JsonValue::array({fromRow, fromColumn, toRow, toColumn, text});
}

// The records of one batch follow one another: each in the text that the one before it left.
TEST(PageText, ABatchOfRecordsChangesTheTextAsThePagesEditorDid) {
    PageText copy;
    copy.Reset("*label start\r\nMary: Hello\rElias: Hi", 0);
    EXPECT_EQ(copy.Text(), "*label start\nMary: Hello\nElias: Hi") << "line ends as the page has them";
    ASSERT_TRUE(copy.Apply(1, JsonValue::array({Record(1, 11, 1, 11, " there"), Record(2, 0, 2, 5, "Nadia"),
                                                Record(0, 12, 1, 0, " "), Record(1, 9, 1, 9, "\n\n*end")})));
    EXPECT_EQ(copy.Text(), "*label start Mary: Hello there\nNadia: Hi\n\n*end");
    ASSERT_TRUE(copy.Apply(2, JsonValue::array({Record(0, 0, 3, 4, "")})));
    EXPECT_EQ(copy.Text(), "");
    EXPECT_EQ(copy.Generation(), 2);
}

// A copy of a CRLF chapter joins its rows with CRLF: a record's columns stop before a row's line end, and what it puts
// in carries CRLF as the page joins it.
TEST(PageText, ACopyOfCrlfRowsKeepsThemAndCountsColumnsWithinTheRow) {
    PageText copy;
    copy.SetLineSeparator("\r\n");
    copy.Reset("*label start\r\nMary: Hello\nElias: Hi", 0);
    EXPECT_EQ(copy.Text(), "*label start\r\nMary: Hello\r\nElias: Hi");
    ASSERT_TRUE(copy.Apply(1, JsonValue::array({Record(1, 11, 1, 11, "\r\n*end"), Record(0, 12, 1, 0, " ")})));
    EXPECT_EQ(copy.Text(), "*label start Mary: Hello\r\n*end\r\nElias: Hi");
    EXPECT_FALSE(copy.Apply(2, JsonValue::array({Record(0, 25, 0, 25, "x")}))) << "past the row's end, in its CR";
}

// Which line end a chapter keeps, and the first line whose end the page writes otherwise.
TEST(PageText, AChapterKeepsTheLineEndMostOfItsLinesHaveAndTheFirstOtherIsNamed) {
    struct Case {
        const char* Text;
        const char* Separator;
        int FirstRewrittenLine;
        const char* RewrittenEnd;
    };
    const Case cases[] = {
        {"", "\n", 0, ""},
        {"a\nb\n", "\n", 0, ""},
        {"a\r\nb\r\nc", "\r\n", 0, ""},
        {"a\r\nb\r\nc\nd\r\n", "\r\n", 3, "\n"},
        {"a\nb\r\nc\n", "\n", 2, "\r\n"},
        {"a\r\nb\nc\r\nd\n", "\n", 1, "\r\n"},
        {"a\rb\rc", "\n", 1, "\r"},
        {"a\r\nb\r\nc\rd\ne", "\r\n", 3, "\r"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(QString(each.Text).replace("\r", "\\r").replace("\n", "\\n").toStdString());
        const PageText::LineEnds ends = PageText::LineEndsOf(each.Text);
        EXPECT_EQ(ends.Separator, each.Separator);
        EXPECT_EQ(ends.FirstRewrittenLine, each.FirstRewrittenLine);
        EXPECT_EQ(ends.RewrittenEnd, each.RewrittenEnd);
    }
}

// A chapter's lines come without their ends, whichever it keeps; the ends, put back after them, give the text again.
TEST(PageText, TheLinesOfAChapterHoldNoCharacterOfTheirEnds) {
    struct Case {
        const char* Text;
        QStringList Lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"*label a\n@hero Hi\n", {"*label a", "@hero Hi", ""}},
        {"*label a\r\n@hero Hi\r\n", {"*label a", "@hero Hi", ""}},
        {"*label a\r\n\r\n@hero Hi", {"*label a", "", "@hero Hi"}},
        {"a\r\nb\nc\r", {"a", "b", "c\r"}},
        {"a\rb\n\r", {"a\rb", "\r"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(QString(each.Text).replace("\r", "\\r").replace("\n", "\\n").toStdString());
        const QString text = each.Text;
        QStringList lines;
        QString whole;
        for (const PageText::Line& line : PageText::LinesOf(text)) {
            lines.append(line.Text.toString());
            whole += line.Text;
            whole += line.End;
        }
        EXPECT_EQ(lines, each.Lines);
        EXPECT_EQ(whole, each.Text);
    }
}

JsonValue Piece(int row, int column, const QString& text, bool goesOn) {
    JsonValue record = JsonValue::array({row, column, row, column, text.toStdString()});
    if (goesOn) {
        record.push_back(true);
    }
    return JsonValue::array({record});
}

// A long text comes in pieces, a batch each; the copy changes once, with the whole text, when the last piece comes. It
// is shared meanwhile with whoever holds it (the chapter's snapshot, the navigation), and no piece copies it.
TEST(PageText, ThePiecesOfALongTextChangeTheCopyOnceWithTheWholeText) {
    PageText copy;
    copy.Reset(QString("row\n").repeated(10000) + "ab\ncd", 0);
    const QString held = copy.Text();
    ASSERT_TRUE(copy.Apply(1, JsonValue::array({JsonValue::array({10000, 1, 10001, 1, "X\nY", true})})));
    const QStringList pieces = {"Z\n", QString("w").repeated(500), "\n\nv"};
    int row = 10001;
    qsizetype column = 1;
    for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
        EXPECT_TRUE(copy.Gathering());
        EXPECT_EQ(copy.Text().constData(), held.constData()) << "a piece copied the text";
        ASSERT_TRUE(copy.Apply(int(piece) + 2, Piece(row, column, pieces[piece], piece + 1 < pieces.size())));
        const QStringList rows = pieces[piece].split('\n');
        row += int(rows.size()) - 1;
        column = rows.size() > 1 ? rows.last().size() : column + pieces[piece].size();
    }
    EXPECT_FALSE(copy.Gathering());
    EXPECT_EQ(copy.Text(), held.left(held.size() - 4) + "X\nYZ\n" + QString("w").repeated(500) + "\n\nvd");
    EXPECT_EQ(copy.Generation(), 4);
    ASSERT_TRUE(copy.Apply(5, JsonValue::array({Record(10004, 1, 10004, 1, "!")}))) << "rows counted with the pieces";
    EXPECT_TRUE(copy.Text().endsWith("\nv!d"));

    const std::pair<const char*, JsonValue> strays[] = {
        {"a piece put elsewhere", Piece(0, 0, "x", false)},
        {"a piece that replaces", JsonValue::array({JsonValue::array({0, 3, 0, 4, "x"})})},
        {"a flag that is no flag", JsonValue::array({JsonValue::array({0, 3, 0, 3, "x", 1})})},
    };
    for (const auto& [what, next] : strays) {
        SCOPED_TRACE(what);
        copy.Reset("ab\ncd", 0);
        ASSERT_TRUE(copy.Apply(1, Piece(0, 1, "xy", true)));
        EXPECT_FALSE(copy.Apply(2, next));
        EXPECT_TRUE(copy.Lost());
        copy.Reset("ab\ncd", 0);
        EXPECT_FALSE(copy.Gathering()) << "a new start forgets the pieces";
        EXPECT_EQ(copy.Text(), "ab\ncd");
    }
}

// A batch that does not follow on, or does not fit, leaves the copy lost: nothing more is taken until it starts again
// from the page's whole text.
TEST(PageText, ABatchThatDoesNotFollowOnOrDoesNotFitLeavesTheCopyLost) {
    const std::pair<const char*, std::pair<int, JsonValue>> cases[] = {
        {"a batch skipped", {2, JsonValue::array({Record(0, 0, 0, 0, "x")})}},
        {"a batch again", {0, JsonValue::array({Record(0, 0, 0, 0, "x")})}},
        {"a row past the end", {1, JsonValue::array({Record(2, 0, 2, 0, "x")})}},
        {"a column past the row's end", {1, JsonValue::array({Record(0, 3, 0, 3, "x")})}},
        {"an end before the start", {1, JsonValue::array({Record(1, 0, 0, 1, "")})}},
        {"a record of another shape", {1, JsonValue::array({JsonValue::array({0, 0, 0, "x"})})}},
        {"a negative column", {1, JsonValue::array({Record(0, -1, 0, 0, "x")})}},
    };
    for (const auto& [what, batch] : cases) {
        SCOPED_TRACE(what);
        PageText copy;
        copy.Reset("ab\ncd", 0);
        EXPECT_FALSE(copy.Apply(batch.first, batch.second));
        EXPECT_TRUE(copy.Lost());
        EXPECT_FALSE(copy.Apply(1, JsonValue::array({Record(0, 0, 0, 0, "x")}))) << "refused until it starts again";
        copy.Reset("page", 4);
        EXPECT_TRUE(copy.Apply(5, JsonValue::array({Record(0, 4, 0, 4, "!")})));
        EXPECT_EQ(copy.Text(), "page!");
    }
}

} // namespace
} // namespace Taleon
