#include "editor/script/service/ScriptNavigator.h"
#include "support/Growth.h"
#include "support/HeldPool.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

/// Until the text handed in is read and its rows are in.
void ReadNow(ScriptNavigator& navigator) {
    navigator.TryDoParse();
    while (navigator.IsReading()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

/// A chapter of `lines` lines: mostly text, with a label, a background and a choice now and then.
QString LongChapter(int lines) {
    QStringList chapter;
    for (int line = 0; line < lines; ++line) {
        chapter.append(line % 100 == 0   ? QString("*label part%1").arg(line)
                       : line % 100 == 1 ? QString("*background bg%1").arg(line % 7)
                       : line % 100 == 2 ? QString("*choice Which way at %1?").arg(line)
                                         : QString("@hero Line %1 of the long chapter").arg(line));
    }
    return chapter.join(u'\n');
}

TEST(ScriptNavigator, ListsChoiceBackgroundAndLabelRowsOncePerChange) {
    const auto navigator = New<ScriptNavigator>();
    int changes = 0;
    navigator->OnChange.Subscribe(navigator.Get(), [&changes] { ++changes; });

    navigator->Parse("old text");
    navigator->Parse("*background bg1\nHello\n*choice Where?\n*option Home\n*end\n  *label out\n*zoom posX=x\n");
    ReadNow(*navigator);
    ReadNow(*navigator);
    EXPECT_EQ(changes, 1);

    const std::vector<NavigateRow> rows = navigator->GetRows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].Type, NavigateType::BACKGROUND);
    EXPECT_EQ(rows[0].Line, 0);
    EXPECT_EQ(rows[0].Instruction->GetNavigatePreview(), "bg1");
    EXPECT_EQ(rows[1].Type, NavigateType::CHOICE);
    EXPECT_EQ(rows[1].Line, 2);
    EXPECT_EQ(rows[2].Type, NavigateType::LABEL);
    EXPECT_EQ(rows[2].Line, 5);

    // Typing in a line of text changes nothing in the list; a line added above moves its rows, and a choice changed
    // changes its preview.
    navigator->Parse("*background bg1\nHello there\n*choice Where?\n*option Home\n*end\n  *label out\n*zoom posX=x\n");
    ReadNow(*navigator);
    EXPECT_EQ(changes, 1);
    navigator->Parse("\n*background bg1\nHello\n*choice Where?\n*option Home\n*end\n  *label out\n");
    ReadNow(*navigator);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(navigator->GetRows()[2].Line, 6);
    navigator->Parse("\n*background bg1\nHello\n*choice Where now?\n*option Home\n*end\n  *label out\n");
    ReadNow(*navigator);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(navigator->GetRows()[1].Instruction->GetNavigatePreview(), "Where now?");

    navigator->Parse("");
    ReadNow(*navigator);
    EXPECT_TRUE(navigator->GetRows().empty());
    EXPECT_EQ(changes, 4);
}

// A chapter that ends its lines in CRLF gives the rows that it gives with LF: no row's preview holds a line end's
// character, and each row is the code page's row.
TEST(ScriptNavigator, ReadsTheSameRowsWhicheverLineEndTheChapterKeeps) {
    const QStringList lines = {"*background bg1", "@hero Hi", "*choice Where?", "*option Home", "*end", "  *label out"};
    using Row = std::tuple<int, NavigateType, QString>;
    const std::vector<Row> expected = {
        {0, NavigateType::BACKGROUND, "bg1"}, {2, NavigateType::CHOICE, "Where?"}, {5, NavigateType::LABEL, "out"}};
    const std::pair<const char*, QString> cases[] = {
        {"LF", lines.join("\n") + "\n"},
        {"CRLF", lines.join("\r\n") + "\r\n"},
        {"CRLF, the last line without an end", lines.join("\r\n")},
    };
    const auto navigator = New<ScriptNavigator>();
    for (const auto& [name, text] : cases) {
        navigator->Parse(text);
        ReadNow(*navigator);
        std::vector<Row> rows;
        for (const NavigateRow& row : navigator->GetRows()) {
            rows.emplace_back(row.Line, row.Type, row.Instruction->GetNavigatePreview());
        }
        EXPECT_EQ(rows, expected) << name;
    }
}

// The main thread only hands the text over: the rows come once a pool thread has read it, and a text handed in
// meanwhile is read after it.
TEST(ScriptNavigator, ReadsOnAPoolThreadAndThenTheNewestText) {
    const auto navigator = New<ScriptNavigator>();
    int changes = 0;
    navigator->OnChange.Subscribe(navigator.Get(), [&changes] { ++changes; });
    {
        const HeldPool held;
        navigator->Parse(LongChapter(1'000));
        navigator->TryDoParse();
        EXPECT_TRUE(navigator->IsReading());
        EXPECT_TRUE(navigator->GetRows().empty());
        navigator->Parse("*label newest");
        navigator->TryDoParse();
        QCoreApplication::processEvents();
        EXPECT_EQ(changes, 0);
    }
    while (navigator->IsReading()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(navigator->GetRows().size(), 1U);
    EXPECT_EQ(navigator->GetRows()[0].Instruction->GetNavigatePreview(), "newest");
    EXPECT_EQ(changes, 2);
}

TEST(ScriptNavigator, ReadsALongChapterInTimeThatGrowsWithItsLines) {
    std::map<int, QString> chapters{{2'000, LongChapter(2'000)}, {20'000, LongChapter(20'000)}};
    const auto navigator = New<ScriptNavigator>();
    const double growth = TenfoldGrowth(
        [&](int lines) {
            navigator->Parse("");
            ReadNow(*navigator);
            navigator->Parse(chapters.at(lines));
            ReadNow(*navigator);
            ASSERT_EQ(navigator->GetRows().size(), size_t(lines / 100 * 3));
        },
        2'000);
    EXPECT_LT(growth, LINEAR_GROWTH);
}

TEST(ScriptNavigator, MapsInstructionWords) {
    EXPECT_EQ(NavigateTypeUtils::FromInstructionType("label"), NavigateType::LABEL);
    EXPECT_EQ(NavigateTypeUtils::FromInstructionType("option"), std::nullopt);
    EXPECT_EQ(NavigateTypeExtensions::GetInstructionType(NavigateType::CHOICE), "choice");
    EXPECT_THROW(NavigateTypeExtensions::GetInstructionType(NavigateType(7)), ArgumentException);
}

} // namespace
} // namespace Taleon::Editor
