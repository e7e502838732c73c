#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Ref.h"
#include <QDateTime>
#include <nlohmann/json.hpp>

namespace Taleon {

using JsonValue = nlohmann::ordered_json;

/// The system's JSON conventions, over the records' FIELDS tables: member names and map keys are written in lower camel
/// case and read ignoring case, nulls are left out and ignored, enumerations are written as numbers and read as numbers
/// or names. A type with a form of its own has `JsonValue ToJson() const` and `static T FromJson(const JsonValue&)`.
/// Every failure is a JsonException.
namespace JsonRules {

JsonValue Parse(const QByteArray& utf8);
inline JsonValue Parse(const QString& text) {
    return Parse(text.toUtf8());
}
inline JsonValue Parse(const char* text) {
    return Parse(QByteArray(text));
}

/// Without indentation.
QString Dump(const JsonValue& json);

/// Lowers the leading capitals, but for the last of several that a non-capital follows: "FACE_SPECIAL" is
/// "facE_SPECIAL".
QString CamelCase(const QString& name);

namespace Detail {

JsonValue Write(const QString& value);
JsonValue Write(float value);
JsonValue Write(const Decimal& value);
JsonValue Write(const QDateTime& value);

void Read(const JsonValue& json, bool& value);
void Read(const JsonValue& json, float& value);
void Read(const JsonValue& json, double& value);
void Read(const JsonValue& json, QString& value);
void Read(const JsonValue& json, Decimal& value);
void Read(const JsonValue& json, QDateTime& value);
qint64 ReadInteger(const JsonValue& json, qint64 min, qint64 max);
qint64 ReadEnum(const JsonValue& json, const EnumTable* table);

JsonValue NewObject();
JsonValue NewArray();
void Append(JsonValue& array, JsonValue element);
void SetMember(JsonValue& object, const char* name, bool verbatim, JsonValue value);
void SetEntry(JsonValue& object, const QString& key, JsonValue value);
/// Null for an absent or null member.
const JsonValue* FindMember(const JsonValue& object, const char* name);
std::vector<const JsonValue*> Elements(const JsonValue& array);
std::vector<std::pair<JsonValue, const JsonValue*>> Entries(const JsonValue& object);

template <class T, template <class...> class Template>
constexpr bool IS = false;
template <template <class...> class Template, class... Args>
constexpr bool IS<Template<Args...>, Template> = true;

template <class T>
concept Scalar =
    std::same_as<T, QString> || std::same_as<T, float> || std::same_as<T, Decimal> || std::same_as<T, QDateTime>;

template <class Key>
QString KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return QString::number(key);
    } else {
        return key;
    }
}

} // namespace Detail

template <class T>
JsonValue ToValue(const T& value);

/// The record by its FIELDS alone: where a `ToJson` that changes only a few members starts from.
template <Record T>
JsonValue FieldsToValue(const T& record) {
    JsonValue object = Detail::NewObject();
    ForEachField(record, [&](const auto& field, const auto& member) {
        Detail::SetMember(object, field.Name, field.Verbatim, ToValue(member));
    });
    return object;
}

template <class T>
JsonValue ToValue(const T& value) {
    using namespace Detail;
    if constexpr (requires {
                      { value.ToJson() } -> std::same_as<JsonValue>;
                  }) {
        return value.ToJson();
    } else if constexpr (Scalar<T>) {
        return Write(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, JsonValue> ||
                         std::is_convertible_v<T, const char*>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return qint64(value);
    } else if constexpr (IS<T, std::optional> || IS<T, Ref>) {
        return value ? ToValue(*value) : JsonValue();
    } else if constexpr (Record<T>) {
        return FieldsToValue(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        JsonValue object = NewObject();
        for (const auto& [key, entry] : value) {
            SetEntry(object, KeyText(key), ToValue(entry));
        }
        return object;
    } else {
        JsonValue array = NewArray();
        for (const typename T::value_type& element : value) {
            Append(array, ToValue(element));
        }
        return array;
    }
}

template <class T>
T FromValue(const JsonValue& json);

/// Reads into an existing value: members that the JSON lacks keep what they have.
template <class T>
void ReadInto(const JsonValue& json, T& value) {
    using namespace Detail;
    if constexpr (std::same_as<T, JsonValue>) {
        value = json;
    } else if (json.is_null()) {
        return;
    } else if constexpr (requires {
                             { T::FromJson(json) } -> std::same_as<T>;
                         }) {
        value = T::FromJson(json);
    } else if constexpr (Scalar<T> || std::same_as<T, bool> || std::same_as<T, double>) {
        Read(json, value);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        value = T(ReadInteger(json, Limits::min(), qint64(std::min<quint64>(Limits::max(), INT64_MAX))));
    } else if constexpr (DescribedEnum<T>) {
        value = T(ReadEnum(json, &DescribeEnum(value)));
    } else if constexpr (std::is_enum_v<T>) {
        value = T(ReadEnum(json, nullptr));
    } else if constexpr (IS<T, std::optional>) {
        value = FromValue<typename T::value_type>(json);
    } else if constexpr (IS<T, Ref>) {
        value = New<std::remove_reference_t<decltype(*value)>>();
        ReadInto(json, *value);
    } else if constexpr (Record<T>) {
        ForEachField(value, [&](const auto& field, auto& member) {
            if (const JsonValue* found = FindMember(json, field.Name)) {
                ReadInto(*found, member);
            }
        });
    } else if constexpr (requires { typename T::mapped_type; }) {
        value = {};
        for (const auto& [key, entry] : Entries(json)) {
            value[FromValue<typename T::key_type>(key)] = FromValue<typename T::mapped_type>(*entry);
        }
    } else {
        value = {};
        for (const JsonValue* element : Elements(json)) {
            value.insert(value.end(), FromValue<typename T::value_type>(*element));
        }
    }
}

template <class T>
T FromValue(const JsonValue& json) {
    T value = T();
    ReadInto(json, value);
    return value;
}

template <class T>
QString ToText(const T& value) {
    return Dump(ToValue(value));
}

template <class T, class Text>
T FromText(const Text& text) {
    return FromValue<T>(Parse(text));
}

} // namespace JsonRules

} // namespace Taleon
