#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the reading progress.
class ProgressModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
