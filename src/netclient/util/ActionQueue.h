#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Taleon::Net {

/// Carries work from any thread to the thread that calls ExecuteActions.
class ActionQueue {
public:
    void Enqueue(std::function<void()> action);
    /// Runs what was queued before the call. A failing action drops the rest of the batch and reaches the caller.
    void ExecuteActions();
    void Clear();

private:
    std::vector<std::function<void()>> TakeAll();

    std::mutex _lock;
    std::vector<std::function<void()>> _queue;
};

} // namespace Taleon::Net
