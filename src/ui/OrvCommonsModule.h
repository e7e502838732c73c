#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

class InputModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

/// The common services on their own, for a program that does not bind them in its own modules as the game does.
class OrvCommonsModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
