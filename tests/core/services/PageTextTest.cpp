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
