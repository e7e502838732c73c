#pragma once

#include "engine/expression/Expression.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// The evaluated arguments of one command call, in the order written. A key is a parameter's name or a position
/// ("0", "1" ...). The getters convert the stored value, and give `fallback` when there is none.
class CallParameters {
public:
    void SetValue(const QString& key, ExpressionValue value) { _values[key] = std::move(value); }
    OptionalValue GetExpressionValue(const QString& key) const;
    const OrderedMap<QString, ExpressionValue>& Values() const { return _values; }

    QString GetString(const QString& name, const QString& fallback = {}) const;
    int GetInt(const QString& name, int fallback = 0) const;
    bool GetBoolean(const QString& name, bool fallback = false) const;

    QString GetString(int index, const QString& fallback = {}) const { return GetString(KeyOf(index), fallback); }
    int GetInt(int index, int fallback = 0) const { return GetInt(KeyOf(index), fallback); }
    bool GetBoolean(int index, bool fallback = false) const { return GetBoolean(KeyOf(index), fallback); }

    bool IsBool(const QString& name) const { return Is(name, ExpressionValueType::BOOLEAN); }
    bool IsInt(const QString& name) const { return Is(name, ExpressionValueType::INT); }
    bool IsString(const QString& name) const { return Is(name, ExpressionValueType::STRING); }

    bool ContainsKey(const QString& name) const { return _values.Contains(name); }
    bool ContainsIndex(int index) const { return ContainsKey(KeyOf(index)); }
    /// The first key whose value reads as `text`; empty when there is none.
    QString GetKeyByValue(const QString& text) const;

    static QString KeyOf(int index) { return QString::number(index); }

private:
    bool Is(const QString& name, ExpressionValueType type) const;

    OrderedMap<QString, ExpressionValue> _values;
};

} // namespace Taleon
