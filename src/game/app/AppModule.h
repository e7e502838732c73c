#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the services that every feature uses: the web API, resources, descriptors and the configuration.
class AppModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
