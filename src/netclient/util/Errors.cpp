/*
 * Turns type information and the call stack into readable text.
 */
#include "netclient/util/Errors.h"

#include <cxxabi.h>
#include <execinfo.h>

namespace Taleon::Net {

QString FullTypeName(std::type_index type) {
    // The demangler allocates with malloc, hence free. It gives null on failure, and the raw name
    // is used then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromUtf8(name ? name.get() : type.name());
}

QString ShortTypeName(std::type_index type) {
    // Template arguments go first, since they may contain "::" themselves: "A::Box<B::C>" becomes
    // "A::Box" and then "Box".
    return FullTypeName(type).section('<', 0, 0).section("::", -1);
}

QString CurrentStackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), int(frames.size()));
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    return names ? QStringList(names.get(), names.get() + count).join('\n') : QString();
}

} // namespace Taleon::Net
