#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "game/app/bootstrap/BootstrapHost.h"

namespace Taleon {

/// Makes the built-in logger settings the configuration, and in a production build applies them.
class InitInternalLoggerTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitInternalLogger";

    InitInternalLoggerTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Makes the configuration that ships with the game the configuration.
class LoadLocalConfigTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadLocalConfig";

    LoadLocalConfigTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Lays the server's configuration over the local one. It tries until it succeeds.
class LoadRemoteConfigTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadRemoteConfig";

    explicit LoadRemoteConfigTask(BootstrapHost host) : BootstrapTask(NAME), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    Task<bool> TryLoadConfig();

    BootstrapHost _host;
};

/// Applies the stored language; the first time, it chooses one by the device.
class InitSystemLanguageTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitSystemLanguage";
    static constexpr auto TITLE = "Search for an interpreter...";

    explicit InitSystemLanguageTask(BootstrapHost host) : BootstrapTask(NAME, TITLE), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    BootstrapHost _host;
};

/// Stops the start-up while the server says that it is under maintenance.
class CheckMaintenanceTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "CheckMaintenance";

    CheckMaintenanceTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

} // namespace Taleon
