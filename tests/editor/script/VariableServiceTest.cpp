/*
 * Checks which variable names a chapter's script defines, using one table of scripts and the names
 * expected in order.
 */
#include "editor/script/service/VariableService.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

TEST(VariableService, ReadsTheNamesThatSetAndGlobalGetLinesDefine) {
    // Repeated names stay in the list, and the case of a command does not matter. For globalGet a
    // second bare word or var= wins over the id, and default= is never taken for a name. Names
    // that are only used, such as $b and $c, are left out.
    const std::pair<const char*, QStringList> cases[] = {
        {"*set $gold = 5", {"gold"}},
        {"*set $x=1\n  *set $x = 2", {"x", "x"}},
        {"*Set $a = 1", {"a"}},
        {"* set $a", {"a"}},
        {"\t*SET $b= $a + 1", {"b"}},
        {"*globalGet score", {"score"}},
        {"*globalGet score points", {"points"}},
        {"*globalGet score points 5", {"points"}},
        {"*globalGet score default=5", {"score"}},
        {"*globalGet id=score var=points default=0", {"points"}},
        {"*globalGet id=score", {"score"}},
        {"*globalGet id=defaultLevel", {"defaultLevel"}},
        {"*GlobalGet id=level default=1", {"level"}},
        {"*setting $a = 1\nHello $b\n*if $c > 1\n*set $d = 2\n*end", {"d"}},
        {"*set $gold = 5\r\n*globalGet score\r\n*globalGet id=level var=rank\r\n*set $gold\r\n",
         {"gold", "score", "rank", "gold"}},
    };
    for (const auto& [script, names] : cases) {
        EXPECT_EQ(VariableService::ParseChapter(3, script).Variables, names) << script;
    }
    // An empty script still yields a result that carries its chapter number.
    EXPECT_EQ(VariableService::ParseChapter(3, "").Chapter, 3);
}

} // namespace
} // namespace Taleon::Editor
