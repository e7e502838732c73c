#include "editor/app/bootstrap/EditorConfigTasks.h"

#include "core/config/Configuration.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerConfigurator.h"
#include "core/logging/LoggerFactory.h"
#include "editor/base/config/EditorConfig.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Files.h"
#include "resources/download/AssetLoadResult.h"
#include "resources/download/AssetLoader.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("LoadRemoteEditorConfigTask");
constexpr float RETRY_SECONDS = 1;

/// The local time in 100-nanosecond steps since the year 1 began, so that no cache answers twice.
qint64 LocalTicks() {
    constexpr qint64 MS_BEFORE_1970 = 62'135'596'800'000;
    const qint64 localMs = FrameClock::NowMs() + FrameClock::UtcNow().toLocalTime().offsetFromUtc() * 1000LL;
    return (localMs + MS_BEFORE_1970) * 10'000;
}

} // namespace

Ref<Configuration> LoadLocalEditorConfigTask::LoadLocalConfig() {
    const std::optional<QString> path = Embedded::Find(LOCAL_CONFIG_PATH, {"xml"});
    if (!path) {
        throw Exception(QString(LOCAL_CONFIG_PATH) + ".xml not found!");
    }
    return Configuration::Parse(Files::ReadAll(*path));
}

Task<> LoadLocalEditorConfigTask::Run(Ref<BootstrapContext> /*context*/) {
    Ref<Configuration> local;
    try {
        local = LoadLocalConfig();
    } catch (...) {
        LoggerFactory::GetLogger("LoadLocalEditorConfigTask")
            ->Error(QString(LOCAL_CONFIG_PATH) + ".xml parsing error", std::current_exception());
        throw;
    }
    AppContext::Resolve<EditorConfig>()->Init(local);
    co_return;
}

QString LoadRemoteEditorConfigTask::PrepareConfigUrl() {
    const auto config = AppContext::Resolve<EditorConfig>();
    return config->ConfigUrl() + QString(REQUEST_PARAMS)
                                     .arg(config->AppTypeId(),
                                          config->IsProduction() ? config->Version() : config->Build(),
                                          QString::number(LocalTicks()));
}

Task<> LoadRemoteEditorConfigTask::Run(Ref<BootstrapContext> /*context*/) {
    try {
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
    const Finally removeLoader([loader] { loader->DestroyComponent(); });
    const QString url = PrepareConfigUrl();
    AssetLoadResult result;
    try {
        result = co_await loader->AddConfig("config", url)
                     ->AppendRandomParam(false)
                     ->OnRetry(_host.OnRetry)
                     ->StopAtError(true)
                     ->Load();
    } catch (...) {
        LOG->Warn(
            QString("Downloading config error: url %1, ex=%2").arg(url, DescribeException(std::current_exception())));
        co_return false;
    }
    try {
        AppContext::Resolve<EditorConfig>()->Merge(*result.GetConfig("config"));
    } catch (...) {
        LOG->Error(
            QString("Downloading config error: url %1, ex=%2").arg(url, DescribeException(std::current_exception())));
    }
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
