#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Taleon {

/// The task's result, or OperationCanceledException as soon as the token is cancelled: for a wait that must end with
/// whatever was to show the result, though the work below it may never finish. The task runs on either way.
template <class T>
Task<T> UnlessCanceled(Task<T> task, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const TaskSource<> canceled;
    token.Register(nullptr, [canceled] { canceled.TrySetCanceled(); });
    co_await WhenAny({task, canceled.GetTask()});
    co_return task.GetResult();
}

} // namespace Taleon
