#pragma once

#include "platform/base/Exception.h"

namespace Taleon::Net {

/// The messages of a failure and of its causes, outermost first.
inline QString DescribeFailure(const std::exception_ptr& failure) {
    const auto* known = ExceptionAs<Exception>(failure);
    return known && known->InnerException() ? known->Message() + " <- " + DescribeFailure(known->InnerException())
                                            : ExceptionMessage(failure);
}

} // namespace Taleon::Net
