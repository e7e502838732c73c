#include "platform/base/Failures.h"

namespace Taleon {

Event<std::exception_ptr>& Failures::Unhandled() {
    static Event<std::exception_ptr> notice;
    return notice;
}

Event<std::exception_ptr>& Failures::UnobservedTask() {
    static Event<std::exception_ptr> notice;
    return notice;
}

Event<std::exception_ptr>& Failures::UnhandledRejection() {
    static Event<std::exception_ptr> notice;
    return notice;
}

void Failures::Report(const Event<std::exception_ptr>& notice, const std::exception_ptr& failure) noexcept {
    if (notice.IsEmpty()) {
        qCritical().noquote() << "Unhandled failure:" << DescribeException(failure);
        return;
    }
    try {
        notice(failure);
    } catch (...) {
        qCritical().noquote() << "A failure handler failed:" << DescribeException(std::current_exception());
    }
}

void Failures::Guard(const Action<>& action) noexcept {
    try {
        action();
    } catch (const OperationCanceledException&) {
        // A cancellation ends its work quietly.
    } catch (...) {
        Report(Unhandled(), std::current_exception());
    }
}

} // namespace Taleon
