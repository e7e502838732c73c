/*
 * Checks which script rows count as near a caret and in what order they come back. Each test fills
 * 200 rows with text that mentions a sought word without being a command, plants commands at known
 * indexes, reads the joined text once, then runs a table of zero-based caret rows against expected
 * lists. In these tables the reach is longer downwards: a row 50 below is found, while one 25
 * above is not.
 */
#include "editor/script/service/BackgroundRows.h"
#include "editor/script/service/PanelRows.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

TEST(BackgroundsNearTheCaret, FindsTheBackgroundsThatCommandRowsNameNearTheCaret) {
    // Every filler row holds bCave, so if plain text counted, carets 175 and 199 would return it
    // instead of an empty list.
    QStringList lines(200, "@author A line about bCave, which is no command.");
    lines[0] = "*background name=bCottageDay in=0";
    lines[3] = "  *zoom background=\"bHarbourDay\" posX=5";
    lines[50] = "*background bCave";
    // Any command may name a background: caret 120 gets bCave from this row, 30 below, as row 50
    // is too far above.
    lines[150] = "*shake name=bCave time=2";
    lines[190] = "*music name=mHearth";
    BackgroundRows rows = BackgroundRows::Read(lines.join('\n'));
    const QStringList backgrounds = {"bCottageDay", "bHarbourDay", "bCave"};
    // Narrows the rows in place, so they can't be const. It drops mHearth, which keeps caret 175
    // empty although row 190 is only 15 below.
    rows.KeepOnly([&backgrounds](const QString& word) { return backgrounds.contains(word); });

    const struct {
        int Caret;
        QStringList Near;
    } cases[] = {
        {0, {"bCottageDay", "bHarbourDay", "bCave"}},
        {10, {"bHarbourDay", "bCottageDay", "bCave"}},
        // Rows above the page's top are left; the next rows that name one come first.
        {40, {"bCave"}},
        {120, {"bCave"}},
        {175, {}},
        {199, {}},
    };
    for (const auto& [caret, near] : cases) {
        EXPECT_EQ(rows.Near(caret), near) << caret;
    }
}

TEST(PanelsNearTheCaret, GiveALineOfEachCommandThatRowsNearTheCaretHold) {
    QStringList lines(200, "@author A line with *camera in it.");
    lines[0] = "*camera pan=10";
    lines[5] = "  *hairOption Waves | price=5";
    lines[6] = "*hairOption Bob";
    // Caret 50 finds this row 10 below, yet expects pan=10, the text of row 0.
    lines[60] = "*camera pan=20";
    lines[150] = "*beep delay=3";
    const PanelRows rows = PanelRows::Read(lines.join('\n'));
    const struct {
        int Caret;
        QStringList Near;
    } cases[] = {
        // The first line of a command stands for it; the nearest command comes first.
        {0, {"*camera pan=10", "*hairOption Waves | price=5"}},
        {6, {"*hairOption Waves | price=5", "*camera pan=10"}},
        {50, {"*camera pan=10"}},
        {100, {"*beep delay=3"}},
        {199, {}},
    };
    for (const auto& [caret, near] : cases) {
        EXPECT_EQ(rows.Near(caret), near) << caret;
    }
}

TEST(PanelsNearTheCaret, GiveEveryLookRowNearTheCaretButItsOwnNearestFirst) {
    QStringList lines(200, "@author A line with *hairOption in it.");
    lines[5] = "  *hairOption Waves | price=5";
    lines[6] = "*heroOption FaceASN";
    lines[7] = "*option Not a look";
    lines[8] = "*clothes actor=elias name=Sunday";
    // With the caret on row 6, this row is 2 below and comes before the repeated FaceASN on row 9,
    // 3 below.
    lines[9] = "*heroOption FaceASN";
    lines[120] = "*clothesOption Raincoat";
    const PanelRows rows = PanelRows::Read(lines.join('\n'));
    const struct {
        int Caret;
        QStringList Near;
    } cases[] = {
        {0, {"*hairOption Waves | price=5", "*heroOption FaceASN", "*clothes actor=elias name=Sunday"}},
        // The caret's own row is its panel's to build; a line written twice is given once.
        {6, {"*hairOption Waves | price=5", "*clothes actor=elias name=Sunday", "*heroOption FaceASN"}},
        {9, {"*clothes actor=elias name=Sunday", "*heroOption FaceASN", "*hairOption Waves | price=5"}},
        {70, {"*clothesOption Raincoat"}},
        {199, {}},
    };
    for (const auto& [caret, near] : cases) {
        EXPECT_EQ(rows.LooksNear(caret), near) << caret;
    }
}

} // namespace
} // namespace Taleon::Editor
