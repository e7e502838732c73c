/*
 * Declares the module that registers the administrators' console and service.
 */
#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

class AdminModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
