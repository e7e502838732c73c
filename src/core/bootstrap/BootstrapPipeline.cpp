/*
 * Runs the tasks in order over one context and raises an event before and after each. An exception
 * that leaves a task ends the loop at once, so the current task and index still point at the one
 * that failed.
 */
#include "core/bootstrap/BootstrapPipeline.h"

#include <QElapsedTimer>

#include "core/logging/LoggerFactory.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("BootstrapPipeline");

} // namespace

BootstrapPipeline& BootstrapPipeline::Add(Ref<BootstrapTask> task) {
    _tasks.push_back(std::move(task));
    return *this;
}

BootstrapPipeline& BootstrapPipeline::Clear() {
    _tasks.clear();
    return *this;
}

void BootstrapPipeline::SetCurrentTask(Ref<BootstrapTask> task) {
    _currentTask = std::move(task);
    if (_currentTask) {
        OnChangeTask(_currentTask->Name(), _currentTask->Title(), _currentIndex);
    }
}

Task<> BootstrapPipeline::Run() {
    // A copy, since the list may be refilled while a task is awaited.
    const std::vector<Ref<BootstrapTask>> tasks = _tasks;
    OnFilledPipeline(static_cast<int>(tasks.size()));
    for (int position = 0; const Ref<BootstrapTask>& task : tasks) {
        // Set before `SetCurrentTask`, which hands this index to the listeners of `OnChangeTask`.
        _currentIndex = position;
        SetCurrentTask(task);
        co_await Run(task);
        OnEndTask(task->Name(), task->Title(), position++);
    }
    SetCurrentTask(nullptr);
    _currentIndex = 0;
}

Task<> BootstrapPipeline::Run(Ref<BootstrapTask> task) {
    QElapsedTimer timer;
    timer.start();
    try {
        co_await task->Run(_context);
    } catch (const OperationCanceledException& cancellation) {
        // The message text alone tells this cancellation from the others, which are swallowed here
        // so that the next task runs.
        if (cancellation.Message() == BUNDLE_STOP_LOADED) {
            throw;
        }
    }
    // Also reached after a swallowed cancellation; the time is in milliseconds.
    LOG->Trace(QString("Finish Bootstrap Task %1 in %2").arg(task->Name()).arg(timer.elapsed()));
}

} // namespace Taleon
