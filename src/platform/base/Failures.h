#pragma once

#include "platform/base/Event.h"

namespace Taleon {

/// Where failures go that no caller is left to catch. With nobody subscribed they are printed.
namespace Failures {

/// Thrown out of a component's callback, a timer, a routine or an input handler.
Event<std::exception_ptr>& Unhandled();

/// A task failed and nobody awaited it. Cancellations are not reported.
Event<std::exception_ptr>& UnobservedTask();

/// A rejection reached Promise::Done.
Event<std::exception_ptr>& UnhandledRejection();

void Report(const Event<std::exception_ptr>& notice, const std::exception_ptr& failure) noexcept;

/// Runs `action` and reports what it throws as unhandled. Every call from Qt into our code goes through here.
void Guard(const Action<>& action) noexcept;

} // namespace Failures

} // namespace Taleon
