#pragma once

#include "platform/async/Task.h"

namespace Taleon {

class ObjectTemplate;
class ResourceService;

/// The template, or null after the warning "missing <what> template: <path>". A missing picture must not stop a
/// chapter. With `pictureSide`, its pictures are decoded only as fine as that many pixels need (a preview's).
Task<Ref<ObjectTemplate>> LoadTemplateOrWarn(Ref<ResourceService> resources, QString path, QString what,
                                             int pictureSide = 0);

} // namespace Taleon
