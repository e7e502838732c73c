/*
 * Builds a log event from a record and hands it to the router. The router is asked first which
 * targets want this logger and level, and the answer decides how much work follows: nothing
 * without a target, and a walk up the call stack only if a target uses it. The same target list
 * then serves for the writing, so the event goes where it was prepared for.
 */
#include "core/logging/FrameworkLogger.h"

#include "core/logging/LogFormatters.h"
#include "core/logging/LogRouter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace Taleon {
namespace {

constexpr int CLASS_METHOD_FRAMES = 3;
constexpr int STACK_FRAMES = 32;
/// Room for the frames of the logging itself, which are dropped.
constexpr int OWN_FRAMES = 8;

QString FunctionAt(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_sname) {
        return "<unknown>";
    }
    // The demangler allocates with malloc, hence std::free. It gives null for a name that is not
    // mangled, such as a C function's, which is then used as it is.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return QString::fromUtf8(name ? name.get() : info.dli_sname).section(u'(', 0, 0);
}

/// The functions above the logging call, innermost first.
QStringList Callers(int count) {
    // For 3 callers this reads up to 11 frames, for 32 up to 40; backtrace returns how many it
    // really filled in.
    std::vector<void*> addresses(count + OWN_FRAMES);
    addresses.resize(backtrace(addresses.data(), static_cast<int>(addresses.size())));
    QStringList functions;
    for (void* address : addresses) {
        functions << FunctionAt(address);
        if (functions.back().contains("IPellarLogger::") || functions.back().contains("FrameworkLogger::")) {
            // Frames run from the innermost outwards, so clearing at each logging function leaves
            // just those above the last one.
            functions.clear();
        }
    }
    return functions.mid(0, count);
}

} // namespace

FrameworkLogger::FrameworkLogger(QString name, bool stripStackTrace)
    : _name(std::move(name)), _stripStackTrace(stripStackTrace) {}

void FrameworkLogger::Write(LogLevel level, const LogRecord& record) {
    LogRouter& router = LogRouter::Instance();
    const LogRouter::Targets targets = router.TargetsFor(_name, level);
    if (targets.empty()) {
        return;
    }

    LogEvent event{level, _name, CutForLog(record.Message(), MAX_MESSAGE_LENGTH), record.ExceptionRef(), {}, {}};
    if (!record.CallerFilePathRef().isEmpty()) {
        // Only the bare file name is sent: "src/BookService.cpp" becomes "BookService".
        event.Properties.Add("caller_file_path", QFileInfo(record.CallerFilePathRef()).completeBaseName());
    }
    if (!record.CallerMemberNameRef().isEmpty()) {
        event.Properties.Add("caller_member_name", record.CallerMemberNameRef());
    }
    for (const auto& [key, value] : record.Tags()) {
        // Add throws for a key that is already there, so a tag must not be named like the
        // properties set in this method, such as "stacktrace".
        event.Properties.Add(key, value);
    }

    if (std::ranges::any_of(targets, &LogTarget::WantsCallStack)) {
        const bool withStack = level >= LogLevel::WARN;
        // Below WARN three frames are enough, as only ClassMethod needs them; from WARN on the
        // longer list also becomes the "stacktrace" property.
        const QStringList callers = Callers(withStack ? STACK_FRAMES : CLASS_METHOD_FRAMES);
        event.ClassMethod = callers.mid(0, CLASS_METHOD_FRAMES).join(" <= ");
        if (withStack) {
            event.Properties.Add("stacktrace", StackTraceFormatter::Format(callers.join(u'\n'), STACKTRACE_MAX_LENGTH,
                                                                           _stripStackTrace));
        }
    }
    if (!event.Exception.Chain.empty()) {
        event.Properties.Add("exception_info",
                             ExceptionFormatter::Format(event.Exception, STACKTRACE_MAX_LENGTH, _stripStackTrace));
    }
    router.Write(event, targets);
}

} // namespace Taleon
