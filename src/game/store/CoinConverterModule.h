#pragma once

#include "core/ioc/IoCContainer.h"
#include "game/store/converter/CoinConverterService.h"

namespace Taleon {

/// Binds the exchange of coins.
class CoinConverterModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { container.RegisterSingleton<CoinConverterService>(); }
};

} // namespace Taleon
