#include "editor/script/service/RowRewriter.h"
#include "editor/script/service/InstructionService.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

struct RewriteCase {
    const char* Row;
    /// The canonical line after the change; the one before is what the row gives.
    const char* After;
    const char* Rewritten;
};

QString Canonical(const QString& line) {
    const Ref<IScriptInstruction> instruction = InstructionService::Parse(line);
    return instruction ? instruction->ToString() : QString();
}

// The shapes a row may have that the panels' own round trip does not reach.
TEST(RowRewriter, KeepsWhatTheChangeLeftAndFallsBackWhereTheRowWouldReadOtherwise) {
    const RewriteCase cases[] = {
        // Indentation goes: the code page puts the row's own back.
        {"   *camera pan=30", "*camera pan=40 duration=0 outfade=False ", "*camera pan=40"},
        // A value without a name is rewritten in its place, and keeps its form there.
        {"*clothes nadia dress1", "*clothes actor=\"nadia\" off", "*clothes nadia off"},
        // Given by name elsewhere, the changed value takes its name so that it cannot give another parameter.
        {"*clothes name=dress1 actor=nadia", "*clothes actor=\"nadia\" off", "*clothes name=off actor=nadia"},
        // Named by the author where the line after the change leaves the name out, the value keeps its name.
        {"*music name=mKeeper", "*music mFog", "*music name=mFog"},
        {"*ambient  name=aRain", "*ambient aWind", "*ambient  name=aWind"},
        // An answer whose text went keeps its pipe and the values after it as they were written.
        {"*clothesOption Oilskin | title=Coat  once=yes actor=elias",
         "*clothesOption | title=\"Coat\" once=true actor=\"nadia\"",
         "*clothesOption | title=Coat  once=yes actor=\"nadia\""},
        // An answer without a pipe gets one for its first value, and loses it with its last.
        {"*itemOption iCompass", "*itemOption iCompass | price=3 product=\"bs\" ",
         "*itemOption iCompass | price=3 product=\"bs\""},
        {"*itemOption iCompass |price=3", "*itemOption iCompass", "*itemOption iCompass"},
        // A condition the panel did not touch keeps its spelling while another value changes.
        {"*option Go | prop=(checkProp(charm,\"!=\",2))", "*option Go | prop=(checkProp(charm, \"!=\", 2)) once=true ",
         "*option Go | prop=(checkProp(charm,\"!=\",2)) once=true"},
        // Taking out the second of two values without names would move the third to its place.
        {"*relationIf elias nadia true", "*relationIf left=elias branch=true", "*relationIf left=elias branch=true"},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.Row);
        const QString before = Canonical(c.Row);
        ASSERT_FALSE(before.isEmpty());
        EXPECT_EQ(RowRewriter::Rewrite(c.Row, before, c.After), c.Rewritten);
        EXPECT_EQ(RowRewriter::Rewrite(c.Row, before, before), QString(c.Row).trimmed()) << "nothing changed";
    }
}

} // namespace
} // namespace Taleon::Editor
