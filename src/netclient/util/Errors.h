#pragma once

#include "platform/base/Exception.h"

#include <typeindex>

namespace Taleon::Net {

/// A value, message or frame that cannot be written or read.
DECLARE_EXCEPTION(ProtocolError, ArgumentException);

/// Runs `action` and reports its failure as the cause of a ProtocolError whose text `describe` makes.
template <class Work, class Describe>
decltype(auto) WithErrorText(Work&& action, Describe&& describe) {
    try {
        return action();
    } catch (const std::exception&) {
        throw ProtocolError(describe(), std::current_exception());
    }
}

/// The qualified name of a type, as written in source code.
QString FullTypeName(std::type_index type);
QString ShortTypeName(std::type_index type);

/// The calling thread's stack, a frame to a line.
QString CurrentStackTrace();

} // namespace Taleon::Net
