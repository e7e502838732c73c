#pragma once

#include "game/base/bootstrap/INewsBootstrap.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// Runs `GameBootstrap`'s news on the host it is given.
class NewsBootstrap final : public Object, public INewsBootstrap {
public:
    Task<> LoadOnlyGameNews(Ref<SceneObject> host) override;
};

} // namespace Taleon
