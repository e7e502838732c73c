#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Binds the stats mediator with its providers, push messaging and the news.
class AnalyticsModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
