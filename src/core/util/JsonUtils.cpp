#include "core/util/JsonUtils.h"

#include "core/logging/LogFormatters.h"
#include "core/logging/LoggerFactory.h"

namespace Taleon::JsonUtils {
namespace {

const auto LOG = LoggerFactory::GetLogger("JsonUtils");

/// The position of the quote that closes the string which opens at `start`.
qsizetype EndOfString(const QString& json, qsizetype start) {
    qsizetype position = start + 1;
    while (position < json.size() && json[position] != u'"') {
        position += json[position] == u'\\' ? 2 : 1;
    }
    return position;
}

} // namespace

void WarnUnreadable(const QString& json, const JsonException& failure) {
    LOG->Warn("JsonUtils.FromJson: error deserialize json =  " + MaskSecrets(json), failure);
}

QString PlainText(const JsonValue& value) {
    if (value.is_string()) {
        return JsonRules::FromValue<QString>(value);
    }
    if (value.is_boolean()) {
        return Numbers::ToText(value.get<bool>());
    }
    return value.is_null() ? "" : JsonRules::Dump(value);
}

QString JoinArray(const QStringList& jsonTexts) {
    return "[" + jsonTexts.join(u',') + "]";
}

QStringList GetArray(const QString& json) {
    QStringList objects;
    qsizetype start = 0;
    int depth = 0;
    for (qsizetype position = 0; position < json.size(); ++position) {
        if (json[position] == u'"') {
            position = EndOfString(json, position);
        } else if (json[position] == u'{' && depth++ == 0) {
            start = position;
        } else if (json[position] == u'}' && --depth == 0 && start > 0) {
            objects << json.mid(start, position - start + 1);
        }
    }
    return objects;
}

} // namespace Taleon::JsonUtils
