#pragma once

#include "platform/base/Exception.h"
#include <optional>
#include <vector>

namespace Taleon {

struct EnumMember {
    template <class E>
    EnumMember(E value, const char* xmlName = nullptr) : Value(qint64(value)), XmlName(xmlName) {}

    qint64 Value;
    QString Name;
    QString XmlName;
};

/// The members of one enumeration, in ascending order of value.
class EnumTable {
public:
    EnumTable(const char* sourceText, std::vector<EnumMember> members);

    const std::vector<EnumMember>& Members() const { return _members; }
    /// The number's text for a value that is no member.
    QString Name(qint64 value) const;
    QString XmlName(qint64 value) const;
    /// Matches member names and XML names.
    std::optional<qint64> Parse(const QString& text, Qt::CaseSensitivity sensitivity) const;

private:
    const EnumMember* Find(qint64 value) const;

    std::vector<EnumMember> _members;
};

/// Follows the enumeration, at namespace scope: `ENUM_TABLE(Platform, DESKTOP, {ANDROID, "android"})`.
/// A member in braces also has an XML name.
#define ENUM_TABLE(Type, ...)                                                                                          \
    [[maybe_unused]] inline const ::Taleon::EnumTable& DescribeEnum(Type) {                                            \
        using enum Type;                                                                                               \
        static const ::Taleon::EnumTable TABLE(#__VA_ARGS__, std::vector<::Taleon::EnumMember>{__VA_ARGS__});          \
        return TABLE;                                                                                                  \
    }

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <DescribedEnum E>
QString EnumName(E value) {
    return DescribeEnum(value).Name(qint64(value));
}

template <DescribedEnum E>
QString EnumXmlName(E value) {
    return DescribeEnum(value).XmlName(qint64(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(const QString& text, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) {
    const auto value = DescribeEnum(E{}).Parse(text, sensitivity);
    return value ? std::optional(E(*value)) : std::nullopt;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : DescribeEnum(E{}).Members()) {
        values.push_back(E(member.Value));
    }
    return values;
}

} // namespace Taleon
