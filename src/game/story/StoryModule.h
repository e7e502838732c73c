#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the story player.
class StoryModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
