#pragma once

#include "platform/base/Enums.h"

#include <QStringList>

namespace Taleon::Editor {

/// How an option's property or relation condition compares.
enum class ComparisonOperatorType { MORE, MORE_OR_EQUALS, EQUALS, LESS_OR_EQUALS, LESS, NOT_EQUALS };
ENUM_TABLE(ComparisonOperatorType, MORE, MORE_OR_EQUALS, EQUALS, LESS_OR_EQUALS, LESS, NOT_EQUALS)

namespace ComparisonOperatorTypeUtils {

QStringList GetNames();
/// The operators that make sense for text values.
QStringList GetOperatorsForString();
/// ">", ">=", "==", "<=", "<" and "!=".
QString GetValueOperator(ComparisonOperatorType type);
/// The member of an operator text, compared exactly; MORE for any other text.
ComparisonOperatorType GetComparisonType(const QString& symbol);
/// The member of a name in any letter case; MORE for a null, empty or unknown name.
ComparisonOperatorType TryParse(const QString& name);
QString GetOperatorByString(const QString& name);

} // namespace ComparisonOperatorTypeUtils

} // namespace Taleon::Editor
