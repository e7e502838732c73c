#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds everything that sells: billing, the shop, prices, offers, VIP, promo codes, premium products and passes.
class StoreModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
