#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "game/app/bootstrap/BootstrapHost.h"
#include "game/story/bootstrap/DescriptorTasks.h"

namespace Taleon {

/// Loads the server's shop and account tables.
class LoadDescriptorsTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadDescriptors";

    explicit LoadDescriptorsTask(BootstrapHost host) : BootstrapTask(NAME), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    BootstrapHost _host;
};

/// Loads the story properties, with their titles in the stored language.
class LoadPropertyAssetDescriptorsTask final : public LoadCatalogueTask {
public:
    static constexpr auto NAME = "LoadPropertyAssetDescriptors";

    explicit LoadPropertyAssetDescriptorsTask(const BootstrapHost& host)
        : LoadCatalogueTask(NAME, host.Object, host.OnRetry) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

} // namespace Taleon
