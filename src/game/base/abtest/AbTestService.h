#pragma once

#include "core/ioc/IoCContainer.h"
#include "game/base/api/GameEndpoint.h"
#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// The A/B test in which the server has placed the player.
class AbTestDescriptor final : public IConfigDescriptor {
public:
    void Configure(const Configuration& /*config*/) override { Id = ""; }

    bool DummyAb = false;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(DummyAb));
};

class AbTestEndpoint final : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<AbTestDescriptor> GetAbTestDescriptor();
};

/// Fetches the player's A/B test at start-up and keeps it. Nothing in the game depends on the test yet.
class AbTestService final : public Object {
public:
    static void Describe(Injections<AbTestService>& d);

    Task<> Init();

private:
    Ref<GameApiClient> _apiClient;
    std::optional<AbTestDescriptor> _abTestDescriptor;
};

class AbTestModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { container.RegisterSingleton<AbTestService>(); }
};

} // namespace Taleon
