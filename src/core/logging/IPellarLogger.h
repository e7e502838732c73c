#pragma once

#include "core/logging/LogRecord.h"

namespace Taleon {

/// A named logger. Each level takes a message, a message with an exception (caught, or its pointer), or a record.
class IPellarLogger {
public:
    virtual ~IPellarLogger() = default;

    virtual void Write(LogLevel level, const LogRecord& record) = 0;

    void Trace(const QString& message, const LoggedException& e = {});
    void Debug(const QString& message, const LoggedException& e = {});
    void Info(const QString& message, const LoggedException& e = {});
    void Warn(const QString& message, const LoggedException& e = {});
    void Error(const QString& message, const LoggedException& e = {});

    void Trace(const LogRecord& record);
    void Debug(const LogRecord& record);
    void Info(const LogRecord& record);
    void Warn(const LogRecord& record);
    void Error(const LogRecord& record);
};

} // namespace Taleon
