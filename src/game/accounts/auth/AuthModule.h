#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the game's login services.
class AuthModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
