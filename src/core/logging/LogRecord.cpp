/*
 * Flattens an exception and its causes into plain text links, so that a log event can outlive the
 * exception itself. The two constructors call each other: the one for a reference adds a link and
 * goes on to the cause, and the one for a pointer rethrows to get at the object. The record's
 * setters return the record itself for chaining.
 */
#include "core/logging/LogRecord.h"

#include "platform/base/Exception.h"
#include "platform/base/TypeName.h"

namespace Taleon {

LoggedException::LoggedException(const std::exception& exception) {
    Chain.push_back({TypeNameOf(typeid(exception)), QString::fromUtf8(exception.what()), {}});
    if (const auto* own = dynamic_cast<const Exception*>(&exception)) {
        // The cause brings its own causes along, so the order stays outermost first. A null
        // pointer gives an empty chain, which ends the recursion.
        std::ranges::move(LoggedException(own->InnerException()).Chain, std::back_inserter(Chain));
    }
}

LoggedException::LoggedException(const std::exception_ptr& exception) {
    if (!exception) {
        return;
    }
    try {
        // Rethrowing is the standard way to look into an exception_ptr; nothing leaves this
        // constructor by it.
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        *this = LoggedException(caught);
    } catch (...) {
        // Reached by whatever does not derive from std::exception, such as a thrown int.
        Chain.push_back({"Exception", "Unknown failure", {}});
    }
}

QString LoggedException::ToString() const {
    QStringList links;
    for (const Link& link : Chain) {
        links << link.Type + ": " + link.Message;
    }
    return links.join(" ---> ");
}

LogRecord LogRecord::Create(QString message) {
    LogRecord record;
    record._message = std::move(message);
    return record;
}

LogRecord& LogRecord::Tag(const QString& key, const QString& value) {
    _tags.Add(key, value);
    return *this;
}

LogRecord& LogRecord::Exception(LoggedException exception) {
    _exception = std::move(exception);
    return *this;
}

LogRecord& LogRecord::CallerFilePath(QString filePath) {
    _callerFilePath = std::move(filePath);
    return *this;
}

LogRecord& LogRecord::CallerMemberName(QString memberName) {
    _callerMemberName = std::move(memberName);
    return *this;
}

} // namespace Taleon
