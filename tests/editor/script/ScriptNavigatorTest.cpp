#include "editor/script/service/ScriptNavigator.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

TEST(ScriptNavigator, ListsChoiceBackgroundAndLabelRowsOncePerChange) {
    const auto navigator = New<ScriptNavigator>();
    int changes = 0;
    navigator->OnChange.Subscribe(navigator.Get(), [&changes] { ++changes; });

    navigator->Parse("old text");
    navigator->Parse("*background bg1\nHello\n*choice Where?\n*option Home\n*end\n  *label out\n*zoom posX=x\n");
    navigator->TryDoParse();
    navigator->TryDoParse();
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
    navigator->TryDoParse();
    EXPECT_EQ(changes, 1);
    navigator->Parse("\n*background bg1\nHello\n*choice Where?\n*option Home\n*end\n  *label out\n");
    navigator->TryDoParse();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(navigator->GetRows()[2].Line, 6);
    navigator->Parse("\n*background bg1\nHello\n*choice Where now?\n*option Home\n*end\n  *label out\n");
    navigator->TryDoParse();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(navigator->GetRows()[1].Instruction->GetNavigatePreview(), "Where now?");

    navigator->Parse("");
    navigator->TryDoParse();
    EXPECT_TRUE(navigator->GetRows().empty());
    EXPECT_EQ(changes, 4);
}

TEST(ScriptNavigator, MapsInstructionWords) {
    EXPECT_EQ(NavigateTypeUtils::FromInstructionType("label"), NavigateType::LABEL);
    EXPECT_EQ(NavigateTypeUtils::FromInstructionType("option"), std::nullopt);
    EXPECT_EQ(NavigateTypeExtensions::GetInstructionType(NavigateType::CHOICE), "choice");
    EXPECT_THROW(NavigateTypeExtensions::GetInstructionType(NavigateType(7)), ArgumentException);
}

} // namespace
} // namespace Taleon::Editor
