#pragma once

#include "ui/binding/ControllerType.h"

namespace Taleon {

/// What would keep a controller from working with its template, one fault a line. The controller is bound, but neither
/// woken nor initialised, so the check needs none of its services.
QStringList CheckTemplate(ControllerType type);

/// The translation keys that a piece of C++ or QML spells out in its literals, without their "#".
QStringList FindTextKeys(const QString& source);

} // namespace Taleon
