/*
 * Registers `CurrencyAccrualService` as a singleton, so that its users in a container share one
 * instance.
 */
#pragma once

#include "core/ioc/IoCContainer.h"
#include "game/store/accrual/CurrencyAccrualService.h"

namespace Taleon {

/// Binds the server's grants.
class CurrencyAccrualModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { container.RegisterSingleton<CurrencyAccrualService>(); }
};

} // namespace Taleon
