#pragma once

#include "platform/base/Event.h"

namespace Taleon {

/// A service whose start analytics waits for.
class IInitService {
public:
    virtual ~IInitService() = default;

    /// The listener gets the service's name when it has started, and at once if that has happened. It ends with its
    /// owner.
    virtual void AddInitListener(Object* owner, Action<QString> listener) = 0;
    virtual void RemoveInitListener(const Object* owner) = 0;
};

} // namespace Taleon
