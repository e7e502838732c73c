/*
 * Leads the overloads of all five levels to the one virtual Write, so a new kind of logger has to
 * implement only that. The overloads with a message wrap it and the exception in a record and pass
 * this to the record overload of the same level, which adds the level.
 */
#include "core/logging/IPellarLogger.h"

namespace Taleon {

void IPellarLogger::Trace(const QString& message, const LoggedException& e) {
    // Without an exception the default argument is an empty chain, which counts as none further
    // on. The temporary record lives until the call returns, so Write must copy what it wants to
    // keep.
    Trace(LogRecord::Create(message).Exception(e));
}

void IPellarLogger::Trace(const LogRecord& record) {
    Write(LogLevel::TRACE, record);
}

void IPellarLogger::Debug(const QString& message, const LoggedException& e) {
    Debug(LogRecord::Create(message).Exception(e));
}

void IPellarLogger::Debug(const LogRecord& record) {
    Write(LogLevel::DEBUG, record);
}

void IPellarLogger::Info(const QString& message, const LoggedException& e) {
    Info(LogRecord::Create(message).Exception(e));
}

void IPellarLogger::Info(const LogRecord& record) {
    Write(LogLevel::INFO, record);
}

void IPellarLogger::Warn(const QString& message, const LoggedException& e) {
    Warn(LogRecord::Create(message).Exception(e));
}

void IPellarLogger::Warn(const LogRecord& record) {
    Write(LogLevel::WARN, record);
}

void IPellarLogger::Error(const QString& message, const LoggedException& e) {
    Error(LogRecord::Create(message).Exception(e));
}

void IPellarLogger::Error(const LogRecord& record) {
    Write(LogLevel::ERROR, record);
}

} // namespace Taleon
