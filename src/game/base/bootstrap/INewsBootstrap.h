#pragma once

#include "platform/async/Task.h"
#include "platform/base/Ref.h"

namespace Taleon {

class SceneObject;

/// The part of the start-up that fetches the game's news again, for a feature that brings them up to date. The
/// application binds it.
class INewsBootstrap {
public:
    virtual ~INewsBootstrap() = default;

    /// The run leaves its components on `host`.
    virtual Task<> LoadOnlyGameNews(Ref<SceneObject> host) = 0;
};

} // namespace Taleon
