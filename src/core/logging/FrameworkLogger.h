#pragma once

#include "core/logging/IPellarLogger.h"

namespace Taleon {

/// Turns each write into a `LogEvent` with caller, tags, call stack and exception chain, and routes it.
class FrameworkLogger final : public IPellarLogger {
public:
    static constexpr int MAX_MESSAGE_LENGTH = 2000;
    static constexpr int STACKTRACE_MAX_LENGTH = 5000;

    FrameworkLogger(QString name, bool stripStackTrace);

    void Write(LogLevel level, const LogRecord& record) override;

private:
    QString _name;
    bool _stripStackTrace;
};

/// Drops everything.
class NullLogger final : public IPellarLogger {
public:
    void Write(LogLevel /*level*/, const LogRecord& /*record*/) override {}
};

} // namespace Taleon
