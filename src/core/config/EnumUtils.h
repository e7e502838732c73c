#pragma once

#include "platform/base/Enums.h"

/// Enumeration members from and to the texts of configuration files.
namespace Taleon::EnumUtils {

/// Matches a member's own name or its XML name; the text is not trimmed.
template <DescribedEnum T>
std::optional<T> TryParseEnum(const QString& text, bool ignoreCase = true) {
    return ParseEnum<T>(text, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

/// Ignores case; throws `ArgumentException` for a text that names no member.
template <DescribedEnum T>
T Require(const QString& text) {
    if (const std::optional<T> value = ParseEnum<T>(text)) {
        return *value;
    }
    throw ArgumentException("Requested value '" + text + "' was not found.");
}

/// In the order of their values.
template <DescribedEnum T>
std::vector<T> Values() {
    return EnumValues<T>();
}

/// Empty for a value that is no member.
template <DescribedEnum T>
QString LowerCaseName(T value) {
    return std::ranges::count(Values<T>(), value) > 0 ? EnumName(value).toLower() : "";
}

} // namespace Taleon::EnumUtils
