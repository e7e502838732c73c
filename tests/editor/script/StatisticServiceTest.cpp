/*
 * Pins down how the statistics service measures a script: visible characters, choices with their
 * paid options, and the length of one reading. Each test but the first builds its instruction tree
 * through the shared Parse helper and hands it to the service. The expected numbers are sums over
 * the short scripts, so a change to a script's text changes them too.
 */
#include "editor/script/service/StatisticService.h"

#include "engine/StoryEngine.h"
#include "engine/parser/ScriptParser.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A script that
// fails to parse fails the test, but the caller still gets the instruction and goes on.
Ref<BlockInstruction> Parse(const QString& script) {
    const ParseResult result = ScriptParser().Parse(script);
    EXPECT_FALSE(result.Failed()) << result.ErrorMessage().toStdString();
    return result.Instruction;
}

TEST(StatisticService, CountsVisibleCharacters) {
    // The leading "=) " is not counted, so "Hello you" gives 9. Of a color pair only the opening
    // tag is dropped: "Red" and "</color>" are 3 + 8 = 11. A lone ">" is text, and a color tag
    // that never closes counts whole.
    const std::pair<const char*, int> cases[] = {
        {"=) Hello <b>you</b>", 9}, {"<color=#ff0000ff>Red</color>", 11}, {"a > b <color=#fff>c", 7},
        {"  <i>Hi</i>  ", 2},       {"<color never closes", 19},
    };
    for (const auto& [text, length] : cases) {
        EXPECT_EQ(StatisticService::CalculateLength(text), length) << text;
    }
}

TEST(StatisticService, CountsEveryChoiceAndPaidOptionWhateverTheConditions) {
    const auto single = Parse("*choice Pick\n*option A | price=0\n*option B | price=5 product=\"b\"\n"
                              "*option C | price=10 product=\"c\"\n*end\n");
    const ChoiceStatistic one = StatisticService().CalculateChoices(*single, StoryEngine(single));
    EXPECT_EQ(one.Choices, 1);
    EXPECT_EQ(one.PaidOptions, 2);
    EXPECT_EQ(one.Diamonds, 15);

    const auto root = Parse("*choice Pick\n"
                            "*option A | price=0\n"
                            "*option B | price=5 product=\"b\"\n"
                            "*option C | price=10 product=\"c\"\n"
                            "*end\n"
                            "*if 1 > 2\n"
                            "*else\n"
                            "*choice Again\n"
                            "*option D | price=3 product=\"d\"\n"
                            "*end\n"
                            "*end\n");
    // The second choice stands in the else branch of a false condition. The totals add both: 5 +
    // 10 + 3 = 18 diamonds, and the options at price 0 are not paid ones.
    const StoryEngine engine(root);
    StatisticService service;
    const ChoiceStatistic statistic = service.CalculateChoices(*root, engine);
    EXPECT_EQ(statistic.Choices, 2);
    EXPECT_EQ(statistic.PaidOptions, 3);
    EXPECT_EQ(statistic.Diamonds, 18);

    // The question "Pick" and "Again" and the answers A to D.
    EXPECT_EQ(service.CalculateCharacters(*root, engine), 4 + 5 + 4);
}

TEST(StatisticService, ReadsAJumpToATopLevelLabelOnce) {
    const auto root = Parse("A\n"
                            "*choice Go\n"
                            "*option X\n"
                            "*goto L\n"
                            "*option Y\n"
                            "YYYY\n"
                            "*end\n"
                            "*label L\n"
                            "BB\n");
    StatisticService service;
    // The seed decides which option is read, so either total may come: X jumps over "YYYY" (68), Y
    // reads it and runs on into the label (72). "BB" adds 2 on both ways, never 4.
    for (unsigned seed = 0; seed < 20; ++seed) {
        service.Seed(seed);
        const int characters = service.CalculateReadTime(*root, 0, *root).Characters;
        EXPECT_TRUE(characters == 1 + 65 + 2 || characters == 1 + 65 + 4 + 2) << characters;
    }
}

TEST(StatisticService, BoundsAReadingThatLoops) {
    const auto root = Parse("*label top\nHi\n*goto top\n");
    StatisticService service;
    const TextStatistic reading = service.CalculateReadTime(*root, 0, *root);
    EXPECT_TRUE(reading.Return);
    // "Hi" is read once before the first jump and once after each allowed jump. An unknown label
    // gives 3, one past the last index of this three-line script.
    EXPECT_EQ(reading.Characters, 2 * (StatisticService::MAX_JUMPS + 1));
    EXPECT_EQ(StatisticService::FindLabelIndex("nowhere", *root), 3);
}

} // namespace
} // namespace Taleon::Editor
