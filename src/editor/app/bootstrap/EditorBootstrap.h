#pragma once

#include "core/bootstrap/BootstrapPipeline.h"
#include "core/ioc/Injection.h"
#include "platform/scene/Component.h"

namespace Taleon {
class IConsoleService;
class SafeAreaLocalService;
} // namespace Taleon

namespace Taleon::Editor {

class LoadGameBundlesForEditorTask;

/// Everything that the editor loads before anybody logs in: its configuration and the game's, the meta descriptors,
/// the API clients, the texts, its own bundle and the game's. Add it to an object, set the callbacks and await `Load`;
/// it removes itself afterwards.
class EditorBootstrap final : public Component {
public:
    static void Describe(Injections<EditorBootstrap>& d);

    EditorBootstrap& OnRetry(Action<bool> callback);
    /// With the value and the name of the task that reports it; the last report is 1 with no name.
    EditorBootstrap& OnProgress(Action<float, QString> callback);
    /// With the megabytes that a bundle task is about to download.
    EditorBootstrap& OnDownloadSize(Action<float> callback);
    /// With the name, the title and the position of the task that starts.
    EditorBootstrap& OnChangeTask(Action<QString, QString, int> callback);

    /// Runs the tasks one after another. It never fails: a failed task is logged, ends the run, and its name is the
    /// result; a complete run gives "".
    Task<QString> Load();
    /// The game's bundles that the run left out, each as its name and the reason, once `Load` has ended.
    QStringList LeftOutBundles() const;

private:
    void Awake() override;
    void AddTasks();

    Ref<IConsoleService> _console;
    Ref<SafeAreaLocalService> _safeArea;
    Ref<BootstrapPipeline> _pipeline = New<BootstrapPipeline>();
    Ref<LoadGameBundlesForEditorTask> _gameBundles;
    Action<bool> _onRetry;
    Action<float, QString> _onProgress;
    Action<float> _onDownloadSize;
};

} // namespace Taleon::Editor
