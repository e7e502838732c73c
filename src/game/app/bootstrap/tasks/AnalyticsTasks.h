#pragma once

#include "core/bootstrap/BootstrapTask.h"

namespace Taleon {

/// Starts analytics before anything else can report. It cannot fail the start-up.
class RegisterStatsProviderTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "RegisterStatsProvider";

    RegisterStatsProviderTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Fetches the news, and names their banners for the task that loads bundles.
class InitGameNewsTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitGameNews";

    InitGameNewsTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

} // namespace Taleon
