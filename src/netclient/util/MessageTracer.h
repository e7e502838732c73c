#pragma once

#include "netclient/io/Value.h"

namespace Taleon::Net::MessageTracer {

/// A compact text of a value for the log; a container met before shows as "<ref>". A failure is logged and gives the
/// empty text.
QString Trace(const Value& value);

/// The value's short type name, a space and its trace.
QString TraceWithType(const Value& value);

} // namespace Taleon::Net::MessageTracer
