/*
 * Runs the start-up tasks as one pipeline and turns a failure into a returned name instead of an
 * exception. The callbacks have to be set before Load, because Load calls AddTasks, which copies
 * them into the host that the tasks receive. Whether or not a task failed, Load then initialises
 * the safe area, completes the progress and removes the component.
 */
#include "editor/app/bootstrap/EditorBootstrap.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/services/ConsoleService.h"
#include "core/util/Progress.h"
#include "editor/app/bootstrap/EditorConfigTasks.h"
#include "editor/app/bootstrap/EditorLoadTasks.h"
#include "game/app/bootstrap/tasks/ConfigTasks.h"
#include "ui/area/SafeAreaLocalService.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("EditorBootstrap");

} // namespace

void EditorBootstrap::Describe(Injections<EditorBootstrap>& d) {
    d.Inject(&EditorBootstrap::_console, &EditorBootstrap::_safeArea);
}

void EditorBootstrap::Awake() {
    AppContext::Inject(*this);
}

EditorBootstrap& EditorBootstrap::OnRetry(Action<bool> callback) {
    _onRetry = std::move(callback);
    return *this;
}

EditorBootstrap& EditorBootstrap::OnProgress(Action<float, QString> callback) {
    _onProgress = std::move(callback);
    return *this;
}

EditorBootstrap& EditorBootstrap::OnDownloadSize(Action<float> callback) {
    _onDownloadSize = std::move(callback);
    return *this;
}

EditorBootstrap& EditorBootstrap::OnChangeTask(Action<QString, QString, int> callback) {
    // Subscribed to the pipeline at once instead of being stored, so AddTasks has nothing to pass
    // on for it.
    _pipeline->OnChangeTask.Subscribe(this, std::move(callback));
    return *this;
}

void EditorBootstrap::AddTasks() {
    // The host holds copies: a callback set after this point does not reach the editor's tasks.
    const EditorTaskHost host{Owner(), _onRetry, _onProgress, _onDownloadSize};
    BootstrapHost gameHost;
    gameHost.Object = Owner();
    gameHost.OnRetry = [this](bool retrying) {
        if (_onRetry) {
            _onRetry(retrying);
        }
    };
    // The order carries dependencies. The remote configuration is merged into the one that the
    // local task initialised, the later tasks read their addresses from the result, and the
    // prerender step needs the catalogue that the descriptor task loaded.
    _pipeline->Add(New<LoadLocalEditorConfigTask>());
    _pipeline->Add(New<LoadRemoteEditorConfigTask>(host));
    _pipeline->Add(New<InitInternalLoggerTask>());
    _pipeline->Add(New<LoadLocalConfigTask>());
    _pipeline->Add(New<LoadRemoteConfigTask>(gameHost));
    _pipeline->Add(New<LoadMetaDescriptorsTask>(host));
    _pipeline->Add(New<InitApiClientsTask>());
    _pipeline->Add(New<ConfigureTranslationServiceTask>());
    _pipeline->Add(New<LoadEditorBundlesTask>(host));
    // Kept as a member because LeftOutBundles asks this task for its refused bundles after the
    // run.
    _gameBundles = New<LoadGameBundlesForEditorTask>(host);
    _pipeline->Add(_gameBundles);
    _pipeline->Add(New<InitEditorGameServicesTask>());
    _pipeline->Add(New<InitAdminConsoleTask>());
}

Task<QString> EditorBootstrap::Load() {
    Progress progress;
    progress.OnProgress.Subscribe(this, [this](float value) {
        if (_onProgress) {
            _onProgress(value, QString());
        }
    });
    AddTasks();
    _console->Create();
    // The editor's lists run down the left edge.
    _console->PutOpenerInCorner();
    QString failed;
    try {
        co_await _pipeline->Run();
    } catch (...) {
        LOG->Error("Editor Bootstrap error, message = " + ExceptionMessage(std::current_exception()),
                   std::current_exception());
        // The fallback "?" keeps the result non-empty, since an empty string means a complete run.
        failed = _pipeline->CurrentTask() ? _pipeline->CurrentTask()->Name() : QString("?");
    }
    _safeArea->Init(true);
    progress.CompleteAll();
    // Past this line only the local result is used. A caller that wants LeftOutBundles must hold
    // its own Ref to the component.
    DestroyComponent();
    co_return failed;
}

QStringList EditorBootstrap::LeftOutBundles() const {
    QStringList described;
    // Before AddTasks has run there is no task, and the list is simply empty.
    for (const RefusedBundle& bundle : _gameBundles ? _gameBundles->Refused() : std::vector<RefusedBundle>()) {
        described << QString("«%1» (%2)").arg(bundle.Name, bundle.Reason);
    }
    return described;
}

} // namespace Taleon::Editor
