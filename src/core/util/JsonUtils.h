#pragma once

#include "platform/json/Json.h"

/// JSON by the system's conventions (see `JsonRules`), with reading that never fails.
namespace Taleon::JsonUtils {

/// Logs the text that could not be read, with its secrets masked.
void WarnUnreadable(const QString& json, const JsonException& failure);

template <class T>
QString ToJson(const T& value) {
    return JsonRules::ToText(value);
}

/// Gives `T()` for a blank text and, after a warning, for one that does not parse.
/// Ask for an optional or a `Ref` to tell that from a real value.
template <class T>
T FromJson(const QString& json) {
    if (QStringView(json).trimmed().isEmpty()) {
        return T();
    }
    try {
        return JsonRules::FromText<T>(json);
    } catch (const JsonException& failure) {
        WarnUnreadable(json, failure);
        return T();
    }
}

/// A value as a message shows it: a text without quotes, "True" or "False", nothing for null.
QString PlainText(const JsonValue& value);
QString JoinArray(const QStringList& jsonTexts);
/// The texts of the top-level objects of an array.
QStringList GetArray(const QString& json);

} // namespace Taleon::JsonUtils
