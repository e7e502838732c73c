#pragma once

#include "platform/base/Ref.h"

#include <QString>
#include <optional>

namespace Taleon {
class CallParameters;
}

namespace Taleon::Editor {

/// The editor's object for one script line: panels change its fields and write it back with `ToString`.
/// Instructions are short-lived values owned by whoever parsed the line.
class IScriptInstruction {
public:
    virtual ~IScriptInstruction() = default;

    /// The command or option word without its star: "background", "option", "choice".
    virtual QString Type() const = 0;
    /// The short text of the line in the navigation list.
    virtual QString GetNavigatePreview() const { return {}; }
    /// The canonical line. The choice and label lines are only read, and give the empty text.
    virtual QString ToString() const = 0;
};

/// An integer or boolean field. A line may hold a text that is no literal of the type (a variable, an expression):
/// the field then reads as the engine would read it, and writes the text back until it is assigned.
template <class T>
class ScriptValue {
public:
    ScriptValue(T value = T{}) : _value(value) {}

    static ScriptValue Kept(T value, QString written) {
        ScriptValue result(value);
        result._written = std::move(written);
        return result;
    }

    ScriptValue& operator=(T value) {
        _value = value;
        _written.reset();
        return *this;
    }
    operator T() const { return _value; }
    T Value() const { return _value; }

    /// The text of the line, when it was no literal.
    const std::optional<QString>& Written() const { return _written; }
    /// What the line gets: the kept text, else the literal ("True"/"False" for booleans).
    QString ToText() const {
        if (_written) {
            return *_written;
        }
        if constexpr (std::is_same_v<T, bool>) {
            return _value ? QStringLiteral("True") : QStringLiteral("False");
        } else {
            return QString::number(_value);
        }
    }

private:
    T _value;
    std::optional<QString> _written;
};

using ScriptInt = ScriptValue<int>;
using ScriptBool = ScriptValue<bool>;

/// How the constructors read the values of a parsed line (every value is the text as written).
namespace ScriptValues {

/// The value's text, or `fallback` when the line lacks it.
QString Text(const CallParameters& parameters, const QString& name, const QString& fallback = {});
/// The same without one enclosing pair of double quotes, for fields that a writer puts between quotes itself.
QString Unquoted(const CallParameters& parameters, const QString& name, const QString& fallback = {});
ScriptInt Int(const CallParameters& parameters, const QString& name, int fallback = 0);
ScriptBool Bool(const CallParameters& parameters, const QString& name, bool fallback = false);
/// Throws FormatException unless the text, without its quotes, is a 32-bit integer. Absent gives `fallback`.
int StrictInt(const CallParameters& parameters, const QString& name, int fallback = 0);

/// Every double quote deleted.
QString RemoveQuotes(const QString& text);
/// Every double quote made a blank, then trimmed.
QString BlankQuotes(const QString& text);
/// One enclosing pair of double quotes taken off.
QString Unwrap(const QString& text);

bool IsIntLiteral(const QString& text);
bool IsBoolLiteral(const QString& text);

} // namespace ScriptValues

} // namespace Taleon::Editor
