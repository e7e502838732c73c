#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "platform/base/Event.h"

namespace Taleon {

/// Runs start-up tasks one after another over one shared context, and stops at the first failure.
/// A cancelled task counts as finished, unless its message is `BUNDLE_STOP_LOADED`.
class BootstrapPipeline : public Object {
public:
    static constexpr auto BUNDLE_STOP_LOADED = "Bundle stop loaded";

    BootstrapPipeline& Add(Ref<BootstrapTask> task);
    /// Removes the tasks; the context keeps its values.
    BootstrapPipeline& Clear();

    Task<> Run();
    Task<> Run(Ref<BootstrapTask> task);

    /// The running task, or the one that failed.
    const Ref<BootstrapTask>& CurrentTask() const { return _currentTask; }
    void SetCurrentTask(Ref<BootstrapTask> task);

    /// With the number of tasks.
    Event<int> OnFilledPipeline;
    /// With the task's name, title and position.
    Event<QString, QString, int> OnChangeTask;
    Event<QString, QString, int> OnEndTask;

private:
    std::vector<Ref<BootstrapTask>> _tasks;
    Ref<BootstrapContext> _context = New<BootstrapContext>();
    Ref<BootstrapTask> _currentTask;
    int _currentIndex = 0;
};

} // namespace Taleon
