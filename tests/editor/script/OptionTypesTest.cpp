/*
 * Pins how the script's option types convert between enum values, names and operator symbols.
 * Unknown input does not fail: comparisons fall back to MORE and text options to FREE.
 */
#include "editor/script/model/ComparisonOperatorType.h"
#include "editor/script/model/TextOptionType.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

TEST(ComparisonOperatorTypeUtils, ReadsAndWritesOperators) {
    using enum ComparisonOperatorType;
    // The last two pairs show the fallback: symbols must match exactly, so the swapped "=>" and
    // the " >=" with a leading space both give MORE, not MORE_OR_EQUALS.
    const std::pair<const char*, ComparisonOperatorType> symbols[] = {
        {">", MORE}, {">=", MORE_OR_EQUALS}, {"==", EQUALS}, {"<=", LESS_OR_EQUALS},
        {"<", LESS}, {"!=", NOT_EQUALS},     {"=>", MORE},   {" >=", MORE},
    };
    for (const auto& [symbol, type] : symbols) {
        EXPECT_EQ(ComparisonOperatorTypeUtils::GetComparisonType(symbol), type) << symbol;
    }
    EXPECT_EQ(ComparisonOperatorTypeUtils::GetValueOperator(NOT_EQUALS), "!=");
    EXPECT_EQ(ComparisonOperatorTypeUtils::TryParse(""), MORE);
    EXPECT_EQ(ComparisonOperatorTypeUtils::TryParse("bigger"), MORE);
    // Names match whatever their case, so "Not_Equals" finds NOT_EQUALS instead of falling back.
    EXPECT_EQ(ComparisonOperatorTypeUtils::TryParse("Not_Equals"), NOT_EQUALS);
    EXPECT_EQ(ComparisonOperatorTypeUtils::GetOperatorByString("equals"), "==");
    EXPECT_EQ(ComparisonOperatorTypeUtils::GetNames(),
              QStringList({"MORE", "MORE_OR_EQUALS", "EQUALS", "LESS_OR_EQUALS", "LESS", "NOT_EQUALS"}));
    EXPECT_EQ(ComparisonOperatorTypeUtils::GetOperatorsForString(), QStringList({"EQUALS", "NOT_EQUALS"}));
}

TEST(TextOptionTypeUtils, NamesTheKinds) {
    EXPECT_EQ(TextOptionTypeUtils::TryParse("relation"), TextOptionType::RELATION);
    EXPECT_EQ(TextOptionTypeUtils::TryParse("gift"), TextOptionType::FREE);
    EXPECT_EQ(TextOptionTypeUtils::GetNamesForRightPanel(),
              QStringList({"FREE", "AD", "PAYABLE", "PROPERTY", "RELATION"}));
    // There are six names but the right panel lists five, so one kind is held back from it.
    EXPECT_EQ(TextOptionTypeUtils::GetNames().size(), 6);
}

} // namespace
} // namespace Taleon::Editor
