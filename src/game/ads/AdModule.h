#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the ad service, the provider that the configuration names, and free diamonds.
class AdModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
