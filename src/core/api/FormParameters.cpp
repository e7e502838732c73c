/*
 * Keeps two views of a form's values: the field texts that are sent and the JSON that goes to the
 * log. A value without a field text is left out of `ToFields` but still shows in `Dump`.
 */
#include "core/api/FormParameters.h"

#include "core/logging/LogFormatters.h"
#include "core/util/JsonUtils.h"

namespace Taleon {

std::optional<QString> FormParameters::WrapJson(const JsonValue& json) {
    return json.is_null() ? std::nullopt : std::optional(JsonUtils::PlainText(json));
}

JsonValue FormParameters::Logged(const QString& text) {
    if (text.size() <= LOGGED_TEXT_CHARACTERS) {
        return JsonRules::ToValue(text);
    }
    qsizetype kept = LOGGED_TEXT_CHARACTERS;
    // A cut inside a surrogate pair would leave half a character, so with a high surrogate at
    // index 999 only 999 units stay.
    if (text[kept - 1].isHighSurrogate()) {
        --kept;
    }
    return JsonRules::ToValue(text.left(kept) + QString("... (%1 characters)").arg(text.size()));
}

OrderedMap<QString, QString> FormParameters::ToFields() const {
    OrderedMap<QString, QString> fields;
    for (const auto& [name, value] : _values) {
        if (value.Field) {
            fields.Add(name, *value.Field);
        }
    }
    return fields;
}

QString FormParameters::Dump() const {
    OrderedMap<QString, JsonValue> members;
    for (const auto& [name, value] : _values) {
        members.Add(name, value.Json);
    }
    return MaskSecrets(JsonUtils::ToJson(members));
}

} // namespace Taleon
