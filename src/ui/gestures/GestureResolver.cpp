/*
 * Writes the log lines of the gesture resolvers, so that all instances of the template share one
 * logger and the header needs none.
 */
#include "ui/gestures/GestureResolver.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("GestureResolver");

} // namespace

void WarnOfRepeatedGestureHandler() {
    LOG->Warn("Handler for gesture already registered");
}

void LogGestureHandlerFailure(const QString& gestureName, const std::exception_ptr& failure) {
    LOG->Error("Exception at invoke " + gestureName + " handler ", failure);
}

} // namespace Taleon
