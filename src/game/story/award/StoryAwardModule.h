#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the awards won outside the chapters.
class StoryAwardModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
