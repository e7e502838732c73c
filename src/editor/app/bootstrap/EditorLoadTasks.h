#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "editor/app/bootstrap/EditorTaskHost.h"
#include "resources/bundles/RefusedBundle.h"

namespace Taleon {
class BundleLoader;
}

namespace Taleon::Editor {

/// The character and asset catalogues of the server, with the properties' titles in Russian.
class LoadMetaDescriptorsTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "LoadMetaDescriptors";
    static constexpr auto TITLE = "Устраняем душнил...";

    explicit LoadMetaDescriptorsTask(EditorTaskHost host) : BootstrapTask(NAME, TITLE), _host(std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;

private:
    EditorTaskHost _host;
};

/// Makes the editor's API client active, and the game's one inactive: the editor reuses the game's services, but
/// never signs in to the game.
class InitApiClientsTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitApiClients";
    static constexpr auto TITLE = "Убираем котика с клавиатуры...";

    InitApiClientsTask() : BootstrapTask(NAME, TITLE) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Loads the editor's texts and the game's in Russian and English, and shows the system's language, else Russian.
class ConfigureTranslationServiceTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "ConfigureTranslationService";
    static constexpr auto TITLE = "Перемешиваем кнопки интерфейса...";

    ConfigureTranslationServiceTask() : BootstrapTask(NAME, TITLE) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// What the two bundle tasks share: a loader on the host, the download size, and progress three times a second.
class BundleSetTask : public BootstrapTask {
public:
    /// The bundles that the loader left out, with their reasons, once the task has run.
    const std::vector<RefusedBundle>& Refused() const;

protected:
    BundleSetTask(QString name, QString title, EditorTaskHost host)
        : BootstrapTask(std::move(name), std::move(title)), _host(std::move(host)) {}

    Task<> LoadWith(Ref<BundleLoader> loader);
    const EditorTaskHost& Host() const { return _host; }

private:
    Task<> EstimateProgress(Ref<BundleLoader> loader);

    EditorTaskHost _host;
    bool _isDownloading = false;
    std::vector<RefusedBundle> _refused;
};

/// The editor's own bundle "main", which names the templates compiled into the editor.
class LoadEditorBundlesTask final : public BundleSetTask {
public:
    static constexpr auto NAME = "LoadEditorBundles";
    static constexpr auto TITLE = "Выпускаем из подвала...";
    static inline const QStringList EDITOR_BUNDLES{"main"};

    explicit LoadEditorBundlesTask(EditorTaskHost host) : BundleSetTask(NAME, TITLE, std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Every bundle of the game. One that the reader refuses is left out, so that a broken upload locks no author out.
class LoadGameBundlesForEditorTask final : public BundleSetTask {
public:
    static constexpr auto NAME = "LoadGameBundlesForEditor";
    static constexpr auto TITLE = "Опять вводим PIN...";

    explicit LoadGameBundlesForEditorTask(EditorTaskHost host) : BundleSetTask(NAME, TITLE, std::move(host)) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Hands the prerendered pictures of the catalogue to the wheel wardrobe's editor.
class InitEditorGameServicesTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitEditorGameServices";

    InitEditorGameServicesTask() : BootstrapTask(NAME) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

/// Puts the administrators' commands on the debug console.
class InitAdminConsoleTask final : public BootstrapTask {
public:
    static constexpr auto NAME = "InitExternalServices";
    static constexpr auto TITLE = "Приятного рабочего дня :)";

    InitAdminConsoleTask() : BootstrapTask(NAME, TITLE) {}
    Task<> Run(Ref<BootstrapContext> context) override;
};

} // namespace Taleon::Editor
