/*
 * Runs script expressions end to end: each is pasted into a `*set` line, played from a prepared
 * story state, and read back from the variable it sets. One helper turns the outcome into text, so
 * a table of pairs can hold both values and failures. A second way of checking runs the same
 * expression as an assignment, as an operand of a sum and as a condition, and compares the three.
 * Each case plays its own story on a newly parsed state, so the cases do not depend on their
 * order.
 */
#include "support/engine/Playthrough.h"

namespace Taleon {
namespace {

using Cases = std::initializer_list<std::pair<QString, QString>>;

Ref<StoryState> SavedState() {
    // `saved` holds the text "True", not a JSON boolean. Names that the cases expect to be absent,
    // such as `$unset`, `nobody`, `window` and `silver`, must stay out of here.
    return JsonRules::FromText<Ref<StoryState>>(R"({
        "variables": {"saved": "True", "count": 3}, "choices": {"door": "1"},
        "relations": {"anna": 5, "ben": 0}, "relationTypes": {"anna": "lover"}, "properties": {"gold": 2}})");
}

/// The value's text, or "failed" when the assignment was logged as an error.
QString Evaluate(const QString& expression) {
    Playthrough story("*set $result = " + expression, 0, SavedState());
    story.Run();
    // A logged problem wins over whatever `$result` holds. The value is read without a check, so
    // an expression that logs nothing must also leave `$result` set.
    return story.Problems.Messages().isEmpty() ? story.Engine->GetVarValue("result").value().AsString() : "failed";
}

void ExpectValues(const Cases& cases) {
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(Evaluate(expression), value) << expression.toStdString();
    }
}

// Division cuts towards zero and the remainder takes the sign of the left operand. A zero divisor
// gives quotient 0 and the left operand as remainder, so a == a / b * b + a % b holds there too: 0
// * 0 + 5 = 5.
TEST(Expressions, ArithmeticWrapsAndNeverFails) {
    // The smallest integer is spelled `-2147483647 - 1` because the parser refuses the literal
    // 2147483648. In the last case the operands count as 0 + 3 + 4 + 0 + 1 = 8.
    ExpectValues({{"-7 / 2", "-3"},
                  {"-7 % 2", "-1"},
                  {"7 % -2", "1"},
                  {"5 / 0", "0"},
                  {"5 % 0", "5"},
                  {"2147483647 + 1", "-2147483648"},
                  {"(-2147483647 - 1) / -1", "-2147483648"},
                  {"(-2147483647 - 1) % -1", "0"},
                  {"-(-2147483647 - 1)", "-2147483648"},
                  {"65536 * 65536", "0"},
                  {"$unset + $count + ' +4 ' + word + true", "8"}});
}

// Two texts compare as texts, so '10' differs from '010', but next to a number a text is read as
// an integer and '010' equals 10. A text that is no number counts as 0, hence 'true' differs from
// true, which counts as 1. Against `$unset` both sides are booleans: 0 and `word` are false like
// it, and 2 is true.
TEST(Expressions, MixedTypesCompareAsIntegersAndUnsetVariablesAsBooleans) {
    // The last two hold only while the right side is skipped, since calling `missing()` logs a
    // problem and gives "failed".
    for (const char* holds : {"'10' == 10",     "'010' == 10", "'10' != '010'",     "a != A",
                              "word == 0",      "true == 1",   "'yes' != true",     "$saved == true",
                              "'true' != true", "$unset == 0", "$unset == word",    "$unset != 2",
                              "!$unset",        "!'Y'",        "!!' Да '",          "!(b > a)",
                              "2 >= 2",         "1 <= 2",      "true || missing()", "!(false && missing())"}) {
        EXPECT_EQ(Evaluate(holds), "True") << holds;
    }
}

// Each entry must evaluate without a logged problem, so a failing call does not belong here. An
// entry may give no value at all.
const char* const SUMS_AND_CONDITIONS[] = {"$count",
                                           "$count - 3",
                                           "-$count",
                                           "$saved",
                                           "$unset",
                                           "!$unset",
                                           "'yes'",
                                           "' Да '",
                                           "'no'",
                                           "'7'",
                                           "word",
                                           "true",
                                           "5 / 0",
                                           "$count * 2",
                                           "'10' == 10",
                                           "a != A",
                                           "!(b > a)",
                                           "$count > 2 && $saved",
                                           "0 || $count - 3",
                                           "$unset == 0",
                                           "2 >= 3",
                                           "choosed(door, 1)",
                                           "-(-2147483647 - 1)"};

TEST(Expressions, AConditionAndASumReadTheValueAsItIsSet) {
    // The engine computes conditions and the operands of a sum without making their values: each reads as the value
    // that the same expression sets would. A condition needs an operator, so it is said twice over.
    for (const char* expression : SUMS_AND_CONDITIONS) {
        // The brackets keep an expression whole: without them `0 + 0 || $count - 3` would add
        // before it decides. `!!` supplies the operator without changing the truth. With `$count -
        // 3`, `$value` and `$sum` are 0 and `$held` is never set.
        Playthrough story(
            QString("*set $value = %1\n*set $sum = 0 + (%1)\n*if !!(%1)\n*set $held = 1\n*end").arg(expression), 0,
            SavedState());
        story.Run();
        const OptionalValue value = story.Engine->GetVarValue("value");
        // `$held` is assigned only inside the block, so its mere presence tells that the condition
        // held. No value counts as false here and as 0 in the sum.
        EXPECT_EQ(story.Engine->GetVarValue("held").has_value(), value && value->AsBoolean()) << expression;
        EXPECT_EQ(story.Engine->GetVarValue("sum")->AsInt(), value ? value->AsInt() : 0) << expression;
        EXPECT_TRUE(story.Problems.Messages().isEmpty()) << expression;
    }
}

TEST(ScriptFunctions, ReadTheStoryState) {
    // anna's level is exactly 5, so '>' fails, while an unknown operator still holds. Relation
    // types match in any letter case, and ben, who has none, passes a check for `friend`. nobody
    // fails even `< 99`, although the missing level adds 0 to a sum. An empty text is a proper
    // result and differs from "failed".
    ExpectValues({{"choosed(door, 1)", "True"},
                  {"choosed(window, 0)", "False"},
                  {"checkRelation(anna, '>', 5)", "False"},
                  {"checkRelation(anna, whatever, 5)", "True"},
                  {"checkRelation(anna, '==', 5, Lover)", "True"},
                  {"checkRelation(anna, '==', 5, friend)", "False"},
                  {"checkRelation(ben, '<=', 0, friend)", "True"},
                  {"checkRelation(nobody, '<', 99)", "False"},
                  {"relationLevel(anna) + relationLevel(nobody)", "5"},
                  {"relationType(anna)", "lover"},
                  {"relationType(ben)", ""},
                  {"CHECKPROP(gold, '<', 3)", "True"},
                  {"propLevel(gold)", "2"},
                  {"propType(gold)", "GOLD"},
                  {"propType(silver)", ""},
                  {"groupB() && !groupA()", "True"},
                  {"isUsedPreset(anna, annaCoat) && !isUsedPreset(anna, benCoat)", "True"},
                  {"isUsedPreset(anna)", "failed"},
                  {"propLevel($unset)", "failed"},
                  {"missing()", "failed"}});
}

} // namespace
} // namespace Taleon
