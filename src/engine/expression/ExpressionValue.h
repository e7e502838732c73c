#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <variant>

namespace Taleon {

enum class ExpressionValueType { BOOLEAN, INT, STRING };

/// An immutable script value: a boolean, a 32-bit integer or a text. Each kind reads as the other two.
class ExpressionValue {
public:
    using Held = std::variant<bool, int, QString>;

    /// A text that holds nothing: it reads as "", 0 and false.
    ExpressionValue() = default;

    static ExpressionValue NewBoolean(bool value) { return ExpressionValue(value); }
    static ExpressionValue NewInt(int value) { return ExpressionValue(value); }
    static ExpressionValue NewString(QString text) { return ExpressionValue(std::move(text)); }
    /// From a saved variable. An integer beyond 32 bits throws; what is no integer, boolean or text holds nothing.
    static ExpressionValue NewValue(const nlohmann::ordered_json& value);

    const Held& Value() const { return _value; }
    ExpressionValueType ValueType() const { return static_cast<ExpressionValueType>(_value.index()); }

    QString AsString() const;
    int AsInt() const;
    bool AsBoolean() const;

    bool operator==(const ExpressionValue&) const = default;

private:
    explicit ExpressionValue(Held value) : _value(std::move(value)) {}

    Held _value = QString();
};

} // namespace Taleon
