/*
 * Reads single values of a parsed line for the instruction constructors and cleans their quotes.
 * Int and Bool are lenient: a text that is no literal is kept beside the value that CallParameters
 * reads from it, so the line can be written back unchanged. StrictInt throws instead.
 */
#include "editor/script/model/instructions/ScriptInstruction.h"

#include "engine/method/CallParameters.h"

namespace Taleon::Editor::ScriptValues {
namespace {

// Compared after trimming and lower-casing, so entries have to be in lower case.
const QStringList BOOL_LITERALS = {"true", "false", "1", "0", "yes", "no", "да", "нет"};

} // namespace

QString Text(const CallParameters& parameters, const QString& name, const QString& fallback) {
    return parameters.GetString(name, fallback);
}

QString Unquoted(const CallParameters& parameters, const QString& name, const QString& fallback) {
    return Unwrap(parameters.GetString(name, fallback));
}

ScriptInt Int(const CallParameters& parameters, const QString& name, int fallback) {
    if (!parameters.ContainsKey(name)) {
        return fallback;
    }
    const QString text = parameters.GetString(name);
    const int value = parameters.GetInt(name, fallback);
    // " 12 " becomes the plain number 12, while "x+1" is kept as text. A number beyond 32 bits is
    // no literal either, so its digits survive too.
    return IsIntLiteral(text) ? ScriptInt(text.trimmed().toInt()) : ScriptInt::Kept(value, text);
}

ScriptBool Bool(const CallParameters& parameters, const QString& name, bool fallback) {
    if (!parameters.ContainsKey(name)) {
        return fallback;
    }
    const QString text = parameters.GetString(name);
    const bool value = parameters.GetBoolean(name, fallback);
    // A literal keeps only its value: whichever word the line used, ToText writes "True" or
    // "False".
    return IsBoolLiteral(text) ? ScriptBool(value) : ScriptBool::Kept(value, text);
}

int StrictInt(const CallParameters& parameters, const QString& name, int fallback) {
    if (!parameters.ContainsKey(name)) {
        return fallback;
    }
    QString text = parameters.GetString(name);
    // Single and double quotes go wherever they stand, so "'12'" gives 12.
    text.remove(u'\'').remove(u'"');
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        throw FormatException(QStringLiteral("'%1' is not an integer: %2").arg(name, text));
    }
    return value;
}

QString RemoveQuotes(const QString& text) {
    return QString(text).remove(u'"');
}

QString BlankQuotes(const QString& text) {
    return QString(text).replace(u'"', u' ').trimmed();
}

QString Unwrap(const QString& text) {
    // The length test keeps a lone quote, which both starts and ends the text, from counting as a
    // pair. Inner quotes stay.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) {
        return text.mid(1, text.size() - 2);
    }
    return text;
}

bool IsIntLiteral(const QString& text) {
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

bool IsBoolLiteral(const QString& text) {
    return BOOL_LITERALS.contains(text.trimmed().toLower());
}

} // namespace Taleon::Editor::ScriptValues
