#pragma once

#include "core/bootstrap/BootstrapTask.h"

namespace Taleon {

/// Fills the services with the player's data. Their order matters: later ones read what earlier ones loaded.
class InitGameServicesTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitGameServices";

    InitGameServicesTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Empties the caches of the player who was logged in.
class ClearServicesTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "ClearServices";

    ClearServicesTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Gives an administrator the console, or with `ignoreAuth` anybody.
class InitConsoleTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitConsole";

    explicit InitConsoleTask(bool ignoreAuth) : BootstrapTask(NAME), _ignoreAuth(ignoreAuth) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    bool _ignoreAuth;
};

/// Loads the prices of the packs in the currency of the interface language.
class InitPriceTiersTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitPriceTiers";

    InitPriceTiersTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Names the player in crash reports.
class UpdateCrashlyticsTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "UpdateCrashlytics";

    UpdateCrashlyticsTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Names the player in every later log record.
class InitLoggerUserParamsTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitLoggerUserParams";

    InitLoggerUserParamsTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Starts what talks to outside providers, the audio and the administrators' commands.
class InitExternalServicesTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitExternalServices";

    InitExternalServicesTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

} // namespace Taleon
