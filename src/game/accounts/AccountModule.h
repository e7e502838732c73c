#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the account library.
class AccountModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
