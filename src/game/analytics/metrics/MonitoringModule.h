#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the metrics client, which reads the configuration once, when it is first needed.
class MonitoringModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
