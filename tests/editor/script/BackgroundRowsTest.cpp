#include "editor/script/service/BackgroundRows.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

TEST(BackgroundsNearTheCaret, FindsTheBackgroundsThatCommandRowsNameNearTheCaret) {
    QStringList lines(200, "@author A line about bCave, which is no command.");
    lines[0] = "*background name=bCottageDay in=0";
    lines[3] = "  *zoom background=\"bHarbourDay\" posX=5";
    lines[50] = "*background bCave";
    lines[150] = "*shake name=bCave time=2";
    lines[190] = "*music name=mHearth";
    BackgroundRows rows = BackgroundRows::Read(lines.join('\n'));
    const QStringList backgrounds = {"bCottageDay", "bHarbourDay", "bCave"};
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

} // namespace
} // namespace Taleon::Editor
