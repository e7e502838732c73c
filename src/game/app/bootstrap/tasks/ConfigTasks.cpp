/*
 * Builds up GameConfig in layers and then acts on the result. The built-in logger settings and the
 * local file are each put in with Init, and the server's answer is laid over them with Merge. The
 * order matters: the remote address is made from values already in GameConfig, and the language
 * and maintenance tasks read what the layers have left there. A broken local file ends the start,
 * while a failed download is tried again.
 */
#include "game/app/bootstrap/tasks/ConfigTasks.h"

#include "core/config/XmlExtension.h"
#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/EngineLog.h"
#include "core/logging/LoggerConfigurator.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "game/base/bootstrap/GameBootstrapException.h"
#include "game/base/config/GameConfig.h"
#include "platform/async/FrameClock.h"
#include "resources/download/AssetLoader.h"
#include "resources/download/ConfigSources.h"
#include <pugixml.hpp>

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("LoadRemoteConfigTask");

const QString LOCAL_CONFIG_PATH = "Config/LocalConfig";
const QString HTTP_QUERY_PATTERN = "?profile=client&platform=%1&version=%2&r=%3";
const QString HTTP_QUERY_PATTERN_STAGE = "?platform=%1&buildName=%2";
constexpr float RETRY_SECONDS = 1;

/// Until the remote configuration has set the loggers up, only the program's own console shows anything.
void Report(LogLevel level, const QString& text, const std::exception_ptr& failure = nullptr) {
    // The exception goes only into the logger's record; the engine's console gets the bare line.
    const QString line = "[LoadRemoteConfigTask] " + text;
    LOG->Write(level, LogRecord::Create(line).Exception(failure));
    EngineLog::Write(level, line);
}

// The caller passes the sink for warnings, because before the loggers are set up only EngineLog
// can show them. An empty name and an unknown one both give nullopt, and the callers then leave
// the loggers as they are.
std::optional<LoggerType> ActiveLoggerType(const GameConfig& config, const Action<QString>& warn) {
    const std::optional<LoggerType> type = ParseEnum<LoggerType>(config.ActiveLoggerName());
    if (!type) {
        warn(config.ActiveLoggerName().isEmpty() ? "active logger not set" : "logger activeLogger empty");
    }
    return type;
}

Ref<Configuration> LoadLocalConfig() {
    Ref<Configuration> local;
    try {
        local = ConfigSources::BuiltIn(LOCAL_CONFIG_PATH);
    } catch (const FormatException&) {
        throw Exception("Local config XML parsing error, path=" + LOCAL_CONFIG_PATH, std::current_exception());
    }
    // A missing file comes back as null and a malformed one as a FormatException. Both leave here
    // as an Exception, which LoadLocalConfigTask turns into LOCAL_CONFIG_FAILED.
    if (!local) {
        throw Exception("Not found local config! Path=" + LOCAL_CONFIG_PATH);
    }
    return local;
}

// Production sends profile, platform, version and the local ticks as r; other stages send platform
// and buildName. The ticks are read anew for each attempt, since TryLoadConfig builds the address
// every time.
QString PrepareConfigUrl(const GameConfig& config) {
    return config.ConfigUrl() + (config.IsProduction()
                                     ? HTTP_QUERY_PATTERN.arg(config.AppTypeId(), config.Version(),
                                                              QString::number(ConfigSources::LocalTicks()))
                                     : HTTP_QUERY_PATTERN_STAGE.arg(config.AppTypeId(), config.Build()));
}

void ConfigureLogger(const GameConfig& config, const Configuration& received) {
    const auto type = ActiveLoggerType(config, [](const QString& warning) { LOG->Warn(warning); });
    if (!type) {
        return;
    }
    // The active logger's name is also the name of its section in the received configuration.
    const Ref<Configuration> section = received.GetConfiguration(config.ActiveLoggerName());
    if (!section) {
        LOG->Warn("config text is empty");
        return;
    }
    const pugi::xml_document xml = section->ToXml();
    // document_element() returns a light handle, so the root can be renamed although the document
    // is const. pugixml copies the name, so the temporary UTF-8 buffer only has to last for this
    // call.
    xml.document_element().set_name(config.ActiveLoggerName().toUtf8().constData());
    // A refused logger configuration is only a warning: the merged values stay and no new download
    // follows.
    if (!LoggerConfigurator::Configure(xml, *type)) {
        LOG->Warn("Logger configure fail, xml=" + XmlExtension::OuterXml(xml));
    }
}

void MergeConfigs(GameConfig& config, const Ref<Configuration>& received) {
    // The merge comes first so that stage and version are those of the server's layer. Both
    // parameters are set before ConfigureLogger sets the loggers up.
    config.Merge(received);
    LoggerConfigurator::AddParam("stage", config.Stage());
    LoggerConfigurator::AddParam("version", config.Version());
    LOG->Trace("Config Loaded. App version: " + config.Version());
    ConfigureLogger(config, *received);
}

} // namespace

Task<> InitInternalLoggerTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto config = AppContext::Resolve<GameConfig>();
    const QString xml = LoggerConfigurator::BuiltInXml();
    config->Init(Configuration::Parse(xml));
    // Outside production the built-in settings are stored but not applied; the loggers then wait
    // for ConfigureLogger.
    if (config->IsProduction()) {
        const auto type = ActiveLoggerType(*config, &EngineLog::Warn);
        if (type && !LoggerConfigurator::Configure(XmlExtension::Parse(xml), *type)) {
            EngineLog::Warn("logger config empty");
        }
    }
    co_return;
}

Task<> LoadLocalConfigTask::Run(Ref<BootstrapContext> /*context*/) {
    Ref<Configuration> local;
    try {
        local = LoadLocalConfig();
    } catch (const Exception&) {
        throw GameBootstrapException(ErrorStatus::LOCAL_CONFIG_FAILED, LOCAL_CONFIG_PATH + ".xml parsing error",
                                     std::current_exception());
    }
    AppContext::Resolve<GameConfig>()->Init(local);
    co_return;
}

Task<> LoadRemoteConfigTask::Run(Ref<BootstrapContext> /*context*/) {
    Report(LogLevel::INFO, "Starting remote config load...");
    try {
        // There is no limit on attempts, with a pause of one second after each failure.
        // TryLoadConfig turns an Exception from the download or merge into false, so CONFIG_FAILED
        // arises only from what lies outside its try block, such as adding the loader.
        while (!co_await TryLoadConfig()) {
            co_await Delay(RETRY_SECONDS);
            LOG->Trace("Try reload Config");
        }
    } catch (const Exception& failure) {
        Report(LogLevel::ERROR, "FAILED to load config: " + failure.Message(), std::current_exception());
        throw GameBootstrapException(ErrorStatus::CONFIG_FAILED, "Load config failed", std::current_exception());
    }
    Report(LogLevel::INFO, "Config loaded successfully");
}

Task<bool> LoadRemoteConfigTask::TryLoadConfig() {
    const auto config = AppContext::Resolve<GameConfig>();
    const auto loader = _host.Object->AddComponent<AssetLoader>();
    // Every attempt adds a loader component of its own, and this removes it on success and failure
    // alike, so retries do not pile components up on the host.
    const Finally removeLoader([loader] { loader->DestroyComponent(); });
    try {
        const QString url = PrepareConfigUrl(*config);
        Report(LogLevel::INFO, "Requesting config from: " + url);
        const Ref<Configuration> received = co_await ConfigSources::Download(loader, url, _host.OnRetry);
        Report(LogLevel::INFO, "Config received, merging...");
        MergeConfigs(*config, received);
        LOG->Info("[LoadRemoteConfigTask] Config merged successfully from " + url);
        EngineLog::Write(LogLevel::INFO, "[LoadRemoteConfigTask] Config merged successfully");
        co_return true;
    } catch (const Exception& failure) {
        Report(LogLevel::ERROR, "Error loading config, will retry: " + failure.Message(), std::current_exception());
    }
    co_return false;
}

Task<> InitSystemLanguageTask::Run(Ref<BootstrapContext> /*context*/) {
    // The choice is stored, so a later change of the device's language has no effect. It is
    // limited to the configuration's active languages, hence the configuration has to be loaded
    // first.
    if (SettingsData::Lang().isEmpty()) {
        SettingsData::SetLang(
            EnumName(LangUtils::GetLangByDevice(AppContext::Resolve<GameConfig>()->ActiveLanguages())));
    }
    const auto l10n = AppContext::Resolve<IL10nService>();
    l10n->SetLang(LangUtils::ValueOf(SettingsData::Lang()));
    // Reads the language back from the service, so the logs show the one in force. The host is
    // told only after that, when texts can already be looked up in it.
    LoggerConfigurator::AddParam("lang", EnumName(l10n->Lang()));
    _host.OnApplyLanguage();
    co_return;
}

Task<> CheckMaintenanceTask::Run(Ref<BootstrapContext> /*context*/) {
    // The flag is as fresh as the last merge, so this has to run after LoadRemoteConfigTask to see
    // the server's value.
    if (AppContext::Resolve<GameConfig>()->Maintenance()) {
        throw GameBootstrapException(ErrorStatus::MAINTENANCE, "Maintenance");
    }
    co_return;
}

} // namespace Taleon
