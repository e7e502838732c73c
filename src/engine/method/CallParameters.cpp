/*
 * Looks up the arguments of a call by key. A missing key gives the caller's fallback, while a
 * stored value is converted to the type asked for, even where it was written as another.
 */
#include "engine/method/CallParameters.h"

namespace Taleon {

OptionalValue CallParameters::GetExpressionValue(const QString& key) const {
    const ExpressionValue* value = _values.Find(key);
    return value ? OptionalValue(*value) : std::nullopt;
}

QString CallParameters::GetString(const QString& name, const QString& fallback) const {
    const ExpressionValue* value = _values.Find(name);
    return value ? value->AsString() : fallback;
}

int CallParameters::GetInt(const QString& name, int fallback) const {
    const ExpressionValue* value = _values.Find(name);
    return value ? value->AsInt() : fallback;
}

bool CallParameters::GetBoolean(const QString& name, bool fallback) const {
    const ExpressionValue* value = _values.Find(name);
    return value ? value->AsBoolean() : fallback;
}

// Compares the values as text, in map order. Once defaults are filled, a positional argument is
// stored under both "0" and its name, and the key stored earlier is the one returned.
QString CallParameters::GetKeyByValue(const QString& text) const {
    for (const auto& [key, value] : _values) {
        if (value.AsString() == text) {
            return key;
        }
    }
    return {};
}

// Tests the stored type without converting; a missing key is false for each type.
bool CallParameters::Is(const QString& name, ExpressionValueType type) const {
    const ExpressionValue* value = _values.Find(name);
    return value && value->ValueType() == type;
}

} // namespace Taleon
