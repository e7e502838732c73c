#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "editor/app/bootstrap/EditorTaskHost.h"

namespace Taleon {
class Configuration;
}

namespace Taleon::Editor {

/// Reads the editor's configuration that is built in.
class LoadLocalEditorConfigTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadLocalEditorConfig";
    static constexpr auto TITLE = "Завариваем кофе...";
    static constexpr auto LOCAL_CONFIG_PATH = "Config/EditorLocalConfig";

    LoadLocalEditorConfigTask() : BootstrapTask(NAME, TITLE) {}
    Task<> Run(Ref<BootstrapContext> context) override;

    static Ref<Configuration> LoadLocalConfig();
};

/// Lays the editor's remote configuration over the local one. While no server answers it asks again each second; a
/// configuration that cannot be read is logged and leaves the local one in force.
class LoadRemoteEditorConfigTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadRemoteEditorConfig";
    static constexpr auto TITLE = "Подготавливаем батон колбасы...";
    static constexpr auto REQUEST_PARAMS = "?profile=editor&platform=%1&version=%2&r=%3";

    explicit LoadRemoteEditorConfigTask(EditorTaskHost host) : BootstrapTask(NAME, TITLE), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

    static QString PrepareConfigUrl();

private:
    /// False while the server does not answer.
    Task<bool> LoadConfig();
    static void ConfigureLog();

    EditorTaskHost _host;
};

} // namespace Taleon::Editor
