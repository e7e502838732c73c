#include "core/logging/LogTargets.h"

#include "platform/base/Exception.h"

#include <netdb.h>
#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/sinks/udp_sink.h>

namespace Taleon {
namespace {

constexpr int MAX_EXCEPTION_MESSAGE_LENGTH = 1000;
constexpr int COLLECTOR_PORT = 5142;

/// Our levels are spdlog's first five, in the same order.
spdlog::level::level_enum ToBackendLevel(LogLevel level) {
    return static_cast<spdlog::level::level_enum>(level);
}

std::shared_ptr<spdlog::logger> MakeOutput(spdlog::sink_ptr sink, const char* pattern, const char* lineEnd) {
    auto output = std::make_shared<spdlog::logger>("taleon", std::move(sink));
    output->set_formatter(
        std::make_unique<spdlog::pattern_formatter>(pattern, spdlog::pattern_time_type::local, lineEnd));
    output->set_level(spdlog::level::trace);
    output->set_error_handler([](const std::string& /*undelivered*/) {});
    return output;
}

/// The UDP sink takes only a numeric address.
std::string ResolveHost(const QString& host) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(qUtf8Printable(host), nullptr, &wanted, &found) != 0)
        throw ArgumentException("Unknown log collector: " + host);
    std::array<char, NI_MAXHOST> numeric{};
    getnameinfo(found->ai_addr, found->ai_addrlen, numeric.data(), numeric.size(), nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(found);
    return numeric.data();
}

} // namespace

QString LogEvent::ToLine() const {
    return QString("[%1]|%2|%3|%4").arg(EnumName(Level), LoggerName, Message, Exception.ToString());
}

EngineConsoleTarget::EngineConsoleTarget()
    : _output(MakeOutput(std::make_shared<spdlog::sinks::stderr_color_sink_mt>(), "%^%v%$", "\n")) {}

void EngineConsoleTarget::Write(const LogEvent& event, const OrderedMap<QString, QString>& /*globalProperties*/) {
    _output->log(ToBackendLevel(event.Level), event.ToLine().toStdString());
}

NetworkTarget::NetworkTarget(const QString& address, const OrderedMap<QString, QString>& attributes)
    : _attributes{{"project", "taleon-client-test"},
                  {"version", "16.0.1"},
                  {"buildName", "PR-2227"},
                  {"platform", "windows"},
                  {"stage", "unknown"}} {
    for (const auto& [name, value] : attributes)
        _attributes[name] = value;
    const QUrl url(address);
    const spdlog::sinks::udp_sink_config collector(ResolveHost(url.host()),
                                                   static_cast<uint16_t>(url.port(COLLECTOR_PORT)));
    _output = MakeOutput(std::make_shared<spdlog::sinks::udp_sink_mt>(collector), "%v", "");
}

void NetworkTarget::Write(const LogEvent& event, const OrderedMap<QString, QString>& globalProperties) {
    auto record = nlohmann::ordered_json::object();
    const auto put = [&record](const QString& name, const QString& value) {
        if (!value.isEmpty())
            record[name.toStdString()] = value.toStdString();
    };
    for (const auto& [name, value] : _attributes)
        put(name, value);
    put("logDate", QDateTime::currentDateTime().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    put("level", EnumName(event.Level));
    put("message", event.Message);
    put("classMethod", event.ClassMethod);
    put("LoggerName", event.LoggerName);
    if (!event.Exception.Chain.empty()) {
        put("exceptionType", event.Exception.Chain.front().Type);
        put("exceptionMessage", event.Exception.Chain.front().Message.left(MAX_EXCEPTION_MESSAGE_LENGTH));
    }
    for (const auto* properties : {&event.Properties, &globalProperties}) {
        for (const auto& [name, value] : *properties)
            put(name, value);
    }
    _output->log(ToBackendLevel(event.Level), record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Taleon
