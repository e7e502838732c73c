#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// The named values of a web request, in the order in which they were first set.
/// Texts travel as they are, booleans as "True" and "False", numbers in decimal, everything else as JSON.
/// An empty optional and a null `Ref` are not sent. The log shows a long text cut (a chapter's text runs to megabytes).
class FormParameters {
public:
    static constexpr qsizetype LOGGED_TEXT_CHARACTERS = 1000;

    template <class T>
    static std::optional<QString> WrapValue(const T& value) {
        if constexpr (JsonRules::Detail::IS<T, std::optional>) {
            return value ? WrapValue(*value) : std::nullopt;
        } else if constexpr (std::same_as<T, QChar>) {
            return QString(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Numbers::ToText(value);
        } else {
            return WrapJson(JsonRules::ToValue(value));
        }
    }

    /// Replaces an earlier value of that name.
    template <class T>
    void Set(const QString& name, const T& value) {
        _values.Set(name, ValueOf(value));
    }
    /// Throws `ArgumentException` when the name is taken.
    template <class T>
    void Add(const QString& name, const T& value) {
        _values.Add(name, ValueOf(value));
    }

    OrderedMap<QString, QString> ToFields() const;
    /// A JSON object for the log, with passwords and tokens masked.
    QString Dump() const;

private:
    struct Value {
        std::optional<QString> Field;
        JsonValue Json;
    };

    template <class T>
    static Value ValueOf(const T& value) {
        if constexpr (std::same_as<T, QChar>) {
            return ValueOf(QString(value));
        } else if constexpr (std::same_as<T, QString>) {
            return {value, Logged(value)};
        } else {
            return {WrapValue(value), JsonRules::ToValue(value)};
        }
    }

    static std::optional<QString> WrapJson(const JsonValue& json);
    /// A text as the log shows it: a long one cut, with its length.
    static JsonValue Logged(const QString& text);

    OrderedMap<QString, Value> _values;
};

} // namespace Taleon
