#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds inviting friends, and the links that carry invitations.
class ReferralModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
