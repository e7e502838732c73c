/*
 * Collects uncaught exceptions in a list and writes them out as errors in batches. They arrive
 * through the subscription that lasts from OnEnable to OnDisable. Update flushes the list once
 * more than a second of frame time has added up, and a repeated failure can flush it sooner; both
 * ways restart the timer.
 */
#include "core/logging/ExceptionHandler.h"

#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Failures.h"

namespace Taleon {

void ExceptionHandler::OnEnable() {
    Failures::Unhandled().Subscribe(this, &ExceptionHandler::HandleLogMessage);
}

void ExceptionHandler::OnDisable() {
    Failures::Unhandled().Unsubscribe(this);
}

void ExceptionHandler::Update() {
    _exceptionTime += FrameClock::DeltaTime();
    if (_exceptionTime > 1) {
        LogExceptions();
    }
}

void ExceptionHandler::HandleLogMessage(const std::exception_ptr& failure) {
    // Copied, because the chain belongs to a temporary. The failure must not be null: that gives
    // an empty chain, and at(0) throws.
    const LoggedException::Link outermost = LoggedException(failure).Chain.at(0);
    HandleException(ShortTypeName(outermost.Type) + ": " + outermost.Message, outermost.StackTrace);
}

void ExceptionHandler::HandleException(const QString& message, const QString& stackTrace) {
    const QString stack = stackTrace.isEmpty() ? "(empty stacktrace)" : stackTrace;
    const auto known = std::ranges::find_if(
        _exceptionList, [&](const ExceptionData& data) { return data.Message == message && data.StackTrace == stack; });
    if (known == _exceptionList.end()) {
        // Count starts at 0 and counts repeats only: the second occurrence makes it 1, the third
        // 2, and the fourth 3, which flushes the list.
        _exceptionList.push_back({message, stack});
    } else if (++known->Count >= MAX_DUPLICATE_EXCEPTIONS) {
        LogExceptions();
    }
}

void ExceptionHandler::LogExceptions() {
    _exceptionTime = 0;
    // The list is emptied before anything is written, so a failure reported meanwhile goes to the
    // new list and leaves this loop alone.
    for (const ExceptionData& data : std::exchange(_exceptionList, {})) {
        LoggerFactory::GetLogger<ExceptionHandler>()->Error(
            data.Message.startsWith("NullReferenceException")
                ? "*NullReferenceException* at " + data.StackTrace + " \nwith message " + data.Message
                : "*Exception* " + data.Message + " ErrorStackTrace: " + data.StackTrace);
    }
}

} // namespace Taleon
