#pragma once

#include "platform/async/Task.h"

namespace Taleon {

class ObjectTemplate;
class ResourceService;

/// The template, or null after the warning "missing <what> template: <path>". A missing picture must not stop a
/// chapter.
Task<Ref<ObjectTemplate>> LoadTemplateOrWarn(Ref<ResourceService> resources, QString path, QString what);

} // namespace Taleon
