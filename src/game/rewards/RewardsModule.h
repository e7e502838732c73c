#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the fortune wheel, the daily tasks and the daily gift.
class RewardsModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
