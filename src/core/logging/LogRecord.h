#pragma once

#include "platform/base/Enums.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

enum class LogLevel { TRACE, DEBUG, INFO, WARN, ERROR };
ENUM_TABLE(LogLevel, TRACE, DEBUG, INFO, WARN, ERROR)

/// What a log keeps of an exception and its causes. Made implicitly from a caught exception or a pointer to one.
struct LoggedException {
    struct Link {
        QString Type;
        QString Message;
        QString StackTrace;
    };

    LoggedException() = default;
    LoggedException(const std::exception& exception);
    LoggedException(const std::exception_ptr& exception);

    /// Every link as "Type: message", outermost first; empty without an exception.
    QString ToString() const;

    /// Outermost first.
    std::vector<Link> Chain;
};

/// One log entry, built by chained calls.
class LogRecord {
public:
    static LogRecord Create(QString message);

    /// Throws `ArgumentException` when the key is already there.
    LogRecord& Tag(const QString& key, const QString& value);
    LogRecord& Exception(LoggedException exception);
    LogRecord& CallerFilePath(QString filePath);
    LogRecord& CallerMemberName(QString memberName);

    const OrderedMap<QString, QString>& Tags() const { return _tags; }
    const QString& Message() const { return _message; }
    const LoggedException& ExceptionRef() const { return _exception; }
    const QString& CallerFilePathRef() const { return _callerFilePath; }
    const QString& CallerMemberNameRef() const { return _callerMemberName; }

private:
    OrderedMap<QString, QString> _tags;
    QString _message;
    LoggedException _exception;
    QString _callerFilePath;
    QString _callerMemberName;
};

} // namespace Taleon
