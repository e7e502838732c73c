#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// The system's sheet for sending a text to another application. The stand-in can only copy it.
namespace ShareSheet {

Task<> Share(QString title, QString text);

} // namespace ShareSheet

} // namespace Taleon
