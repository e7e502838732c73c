/*
 * Translates a comparison between its three forms: the enum member, its name such as
 * MORE_OR_EQUALS, and its operator text such as ">=". One table serves both directions between
 * member and text. A lookup that finds nothing falls back to MORE or ">" and reports no error.
 */
#include "editor/script/model/ComparisonOperatorType.h"

namespace Taleon::Editor::ComparisonOperatorTypeUtils {
namespace {

// A new enum member needs a row in the table below; without one it would be written as ">".
struct Symbol {
    ComparisonOperatorType Type;
    const char* Text;
};

// The engine compares with "!=" as well, so a condition read with it keeps it.
constexpr Symbol SYMBOLS[] = {
    {ComparisonOperatorType::MORE, ">"},    {ComparisonOperatorType::MORE_OR_EQUALS, ">="},
    {ComparisonOperatorType::EQUALS, "=="}, {ComparisonOperatorType::LESS_OR_EQUALS, "<="},
    {ComparisonOperatorType::LESS, "<"},    {ComparisonOperatorType::NOT_EQUALS, "!="},
};

} // namespace

QStringList GetNames() {
    QStringList names;
    for (const ComparisonOperatorType type : EnumValues<ComparisonOperatorType>()) {
        names.append(EnumName(type));
    }
    return names;
}

// Gives names, not operator texts; GetOperatorByString turns them into "==" and "!=".
QStringList GetOperatorsForString() {
    return {EnumName(ComparisonOperatorType::EQUALS), EnumName(ComparisonOperatorType::NOT_EQUALS)};
}

QString GetValueOperator(ComparisonOperatorType type) {
    for (const Symbol& symbol : SYMBOLS) {
        if (symbol.Type == type) {
            return QString::fromLatin1(symbol.Text);
        }
    }
    return QStringLiteral(">");
}

ComparisonOperatorType GetComparisonType(const QString& text) {
    for (const Symbol& symbol : SYMBOLS) {
        if (text == QLatin1String(symbol.Text)) {
            return symbol.Type;
        }
    }
    return ComparisonOperatorType::MORE;
}

ComparisonOperatorType TryParse(const QString& name) {
    if (name.isEmpty()) {
        return ComparisonOperatorType::MORE;
    }
    // The match is case-sensitive, so the name is upper-cased first: "less" finds LESS.
    return ParseEnum<ComparisonOperatorType>(name.toUpper(), Qt::CaseSensitive).value_or(ComparisonOperatorType::MORE);
}

QString GetOperatorByString(const QString& name) {
    return GetValueOperator(TryParse(name));
}

} // namespace Taleon::Editor::ComparisonOperatorTypeUtils
