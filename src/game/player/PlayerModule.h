#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the player's record.
class PlayerModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
