#pragma once

#include "platform/async/Promise.h"

namespace Taleon {

/// Logs the player in again when the tokens will no longer do.
class IApiTokenResolver {
public:
    virtual ~IApiTokenResolver() = default;

    /// Fulfilled once the `ApiClient` holds a fresh token pair.
    virtual Promise<bool> Resolve() = 0;
};

} // namespace Taleon
