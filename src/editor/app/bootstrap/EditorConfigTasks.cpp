/*
 * Fills the shared EditorConfig in two steps: Init with the built-in configuration, then Merge
 * with the downloaded one. The order matters, because the address of the download is itself read
 * from EditorConfig. When the remote step has finished asking, it labels the log with the
 * resulting stage.
 */
#include "editor/app/bootstrap/EditorConfigTasks.h"

#include "core/config/Configuration.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerConfigurator.h"
#include "core/logging/LoggerFactory.h"
#include "editor/base/config/EditorConfig.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"
#include "resources/download/AssetLoader.h"
#include "resources/download/ConfigSources.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("LoadRemoteEditorConfigTask");
constexpr float RETRY_SECONDS = 1;

} // namespace

Ref<Configuration> LoadLocalEditorConfigTask::LoadLocalConfig() {
    const Ref<Configuration> local = ConfigSources::BuiltIn(LOCAL_CONFIG_PATH);
    // A missing file becomes an exception here, so Run handles it the same way as a file that
    // fails to parse.
    if (!local) {
        throw Exception(QString(LOCAL_CONFIG_PATH) + ".xml not found!");
    }
    return local;
}

Task<> LoadLocalEditorConfigTask::Run(Ref<BootstrapContext> /*context*/) {
    Ref<Configuration> local;
    try {
        local = LoadLocalConfig();
    } catch (...) {
        LoggerFactory::GetLogger("LoadLocalEditorConfigTask")
            ->Error(QString(LOCAL_CONFIG_PATH) + ".xml parsing error", std::current_exception());
        // Thrown on after logging, so that the pipeline stops at this task and Init never sees a
        // null configuration.
        throw;
    }
    AppContext::Resolve<EditorConfig>()->Init(local);
    co_return;
}

QString LoadRemoteEditorConfigTask::PrepareConfigUrl() {
    const auto config = AppContext::Resolve<EditorConfig>();
    // Production sends the version as %2, other stages send the build. The ticks in %3 vary the
    // address from one request to the next, so a cached answer to an earlier one does not match.
    return config->ConfigUrl() + QString(REQUEST_PARAMS)
                                     .arg(config->AppTypeId(),
                                          config->IsProduction() ? config->Version() : config->Build(),
                                          QString::number(ConfigSources::LocalTicks()));
}

Task<> LoadRemoteEditorConfigTask::Run(Ref<BootstrapContext> /*context*/) {
    try {
        // There is no limit on the attempts: start-up stays in this task until a download
        // succeeds. The address is built anew each time, with fresh ticks.
        while (!co_await LoadConfig()) {
            co_await Delay(RETRY_SECONDS);
        }
        ConfigureLog();
    } catch (...) {
        throw Exception("Load config failed", std::current_exception());
    }
}

Task<bool> LoadRemoteEditorConfigTask::LoadConfig() {
    const auto loader = _host.Object->AddComponent<AssetLoader>();
    // Removes the loader on each way out, so repeated attempts do not pile up components on the
    // host object.
    const Finally removeLoader([loader] { loader->DestroyComponent(); });
    const QString url = PrepareConfigUrl();
    Ref<Configuration> received;
    try {
        received = co_await ConfigSources::Download(loader, url, _host.OnRetry);
    } catch (...) {
        LOG->Warn(
            QString("Downloading config error: url %1, ex=%2").arg(url, DescribeException(std::current_exception())));
        co_return false;
    }
    try {
        AppContext::Resolve<EditorConfig>()->Merge(*received);
    } catch (...) {
        LOG->Error(
            QString("Downloading config error: url %1, ex=%2").arg(url, DescribeException(std::current_exception())));
    }
    // True even if merging threw: the download itself succeeded, so Run must leave its loop
    // instead of fetching the same content again.
    co_return true;
}

void LoadRemoteEditorConfigTask::ConfigureLog() {
    const auto config = AppContext::Resolve<EditorConfig>();
    LoggerConfigurator::AddParam("stage", config->Stage());
    if (!config->IsProduction()) {
        LoggerConfigurator::AddParam("project", "taleon-editor-test");
    }
}

} // namespace Taleon::Editor
