#pragma once

#include "core/logging/LogRecord.h"
#include "platform/net/UdpSender.h"

namespace Taleon {

/// One write of a logger on its way to the targets.
struct LogEvent {
    LogLevel Level = LogLevel::TRACE;
    QString LoggerName;
    QString Message;
    LoggedException Exception;
    /// The innermost calling functions; filled only for a target that sends them.
    QString ClassMethod;
    OrderedMap<QString, QString> Properties;

    /// "[LEVEL]|logger|message|exception".
    QString ToLine() const;
};

/// Where log events end up. Writing is best effort and never throws.
class LogTarget {
public:
    virtual ~LogTarget() = default;

    virtual void Write(const LogEvent& event, const OrderedMap<QString, QString>& globalProperties) = 0;
    /// Reading the call stack is slow, so it is done only for targets that use it.
    virtual bool WantsCallStack() const { return false; }
};

/// Writes one line an event to the EngineLog.
class EngineConsoleTarget final : public LogTarget {
public:
    void Write(const LogEvent& event, const OrderedMap<QString, QString>& globalProperties) override;
};

/// Sends each event to the log collector as one JSON object in one UDP datagram.
class NetworkTarget final : public LogTarget {
public:
    /// `address` is "udp://host:port"; `attributes` replace or add to the fixed ones. Throws for a bad address.
    NetworkTarget(const QUrl& address, const OrderedMap<QString, QString>& attributes);

    void Write(const LogEvent& event, const OrderedMap<QString, QString>& globalProperties) override;
    bool WantsCallStack() const override { return true; }

private:
    UdpSender _collector;
    OrderedMap<QString, QString> _attributes;
};

} // namespace Taleon
