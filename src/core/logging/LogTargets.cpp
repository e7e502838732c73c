/*
 * Gives events their final form: one line of text for the program's own console, or a JSON object
 * for the collector. The console target ignores properties and call stack. The network target
 * merges its attributes, the event's fields and both sets of properties into one flat object,
 * where the order of writing decides which value wins.
 */
#include "core/logging/LogTargets.h"

#include "core/logging/EngineLog.h"
#include "platform/json/Json.h"

namespace Taleon {
namespace {

constexpr int MAX_EXCEPTION_MESSAGE_LENGTH = 1000;
constexpr int COLLECTOR_PORT = 5142;

} // namespace

QString LogEvent::ToLine() const {
    // One arg call with all four texts fills the places at once, so a "%1" inside a message stays
    // as it is. Without an exception the line ends with the last bar, as in
    // "[INFO]|BookService|Saved|".
    return QString("[%1]|%2|%3|%4").arg(EnumName(Level), LoggerName, Message, Exception.ToString());
}

void EngineConsoleTarget::Write(const LogEvent& event, const OrderedMap<QString, QString>& /*globalProperties*/) {
    EngineLog::Write(event.Level, event.ToLine());
}

NetworkTarget::NetworkTarget(const QUrl& address, const OrderedMap<QString, QString>& attributes)
    : _collector(address.host(), address.port(COLLECTOR_PORT)),
      _attributes{{"project", "taleon-client-test"},
                  {"version", "16.0.1"},
                  {"buildName", "PR-2227"},
                  {"platform", "windows"},
                  {"stage", "unknown"}} {
    for (const auto& [name, value] : attributes) {
        _attributes[name] = value;
    }
}

void NetworkTarget::Write(const LogEvent& event, const OrderedMap<QString, QString>& globalProperties) {
    auto record = JsonValue::object();
    const auto put = [&record](const QString& name, const QString& value) {
        // An empty value is left out and does not overwrite an earlier one of the same name.
        if (!value.isEmpty()) {
            record[name.toStdString()] = value.toStdString();
        }
    };
    for (const auto& [name, value] : _attributes) {
        put(name, value);
    }
    put("logDate", QDateTime::currentDateTime().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    put("level", EnumName(event.Level));
    put("message", event.Message);
    put("classMethod", event.ClassMethod);
    put("LoggerName", event.LoggerName);
    if (!event.Exception.Chain.empty()) {
        put("exceptionType", event.Exception.Chain.front().Type);
        put("exceptionMessage", event.Exception.Chain.front().Message.left(MAX_EXCEPTION_MESSAGE_LENGTH));
    }
    // These come last, so they replace attributes and fields of the same name, and a global
    // property wins over one of the event.
    for (const auto* properties : {&event.Properties, &globalProperties}) {
        for (const auto& [name, value] : *properties) {
            put(name, value);
        }
    }
    _collector.Send(JsonRules::Dump(record).toUtf8());
}

} // namespace Taleon
