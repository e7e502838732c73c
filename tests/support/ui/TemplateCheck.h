#pragma once

#include "ui/binding/ControllerType.h"

#include <functional>

namespace Taleon {

class ObjectTemplate;

/// The compiled-in template that a resource name leads to, or null.
using TemplateFinder = std::function<Ref<ObjectTemplate>(const QString& name)>;

/// What would keep a controller from working with its template, one fault a line. The controller is bound, but neither
/// woken nor initialised, so the check needs none of its services.
/// `find` reaches the templates; by default by their file names.
QStringList CheckTemplate(ControllerType type, const TemplateFinder& find = {});

/// The translation keys that a piece of C++ or QML spells out in its literals, without their "#".
QStringList FindTextKeys(const QString& source);

} // namespace Taleon
