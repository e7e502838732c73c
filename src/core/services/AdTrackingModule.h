/*
 * Registers AdTrackingService as a singleton in the container that is passed to the module's
 * Configure.
 */
#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/vendors/AdTracking.h"

namespace Taleon {

class AdTrackingModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { container.RegisterSingleton<AdTrackingService>(); }
};

} // namespace Taleon
