#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the player's profile.
class ProfileModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
