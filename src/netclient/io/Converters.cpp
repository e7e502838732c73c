/*
 * Holds the conversions that need no template: copying nested containers and translating
 * enumeration names by the configured convention.
 */
#include "netclient/io/Converters.h"

#include "netclient/util/Limits.h"
#include "netclient/util/StringExtensions.h"

namespace Taleon::Net::Converters {

namespace {

bool MembersAreCamelCase() {
    return SerializationContext::EnumConvention() == EnumConventionType::CAMEL_CASE;
}

} // namespace

Value CopyContainers(const Value& value, int depth) {
    // Checked before going deeper, as each nested list or map costs another level of recursion.
    NestingLevel::Check(depth);
    if (const auto* list = value.TryAs<ValueList>()) {
        ValueList items;
        for (const Value& item : *list) {
            items.push_back(CopyContainers(item, depth + 1));
        }
        return Value::List(std::move(items));
    }
    if (const auto* map = value.TryAs<ValueMap>()) {
        ValueMap entries;
        for (const auto& [key, item] : *map) {
            entries[key] = CopyContainers(item, depth + 1);
        }
        return Value::Map(std::move(entries));
    }
    // Scalars and objects end the recursion; an object is not cloned, nor are containers inside
    // it.
    return value;
}

// Must test the same setting as DecodeEnumName, or names written here could not be read back.
QString EncodeEnumName(const QString& memberName) {
    return MembersAreCamelCase() ? StringExtensions::CamelCaseToUnderscore(memberName) : memberName;
}

QString DecodeEnumName(const QString& text) {
    return MembersAreCamelCase() ? StringExtensions::UnderscoreToCamelCase(text) : text;
}

} // namespace Taleon::Net::Converters
