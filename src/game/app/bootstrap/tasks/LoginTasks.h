#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "game/app/bootstrap/BootstrapHost.h"

namespace Taleon {

/// Asks for the permission to track that iOS requires.
class IosAdTrackingTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "IosAdTracking";

    IosAdTrackingTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Sets the web API up, and reports its retries for the rest of the run.
class InitApiClientTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitApiClient";

    explicit InitApiClientTask(BootstrapHost host) : BootstrapTask(NAME), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    BootstrapHost _host;
};

/// Hands the sign-in providers their settings.
class ConfigureAuthTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "ConfigureAuth";

    ConfigureAuthTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Logs the player in. It fails with a GameBootstrapException, or the GdprException of a removed account.
class PlayerAuthTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "PlayerAuth";

    PlayerAuthTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// On a phone, asks the server which country the player is in.
class DetectLocationCountryTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "DetectLocationCountry";

    DetectLocationCountryTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

} // namespace Taleon
