/*
 * Swaps the whole queue out under the lock and runs it after the lock is released, so an action
 * may itself call Enqueue or Clear without deadlock.
 */
#include "netclient/util/ActionQueue.h"

namespace Taleon::Net {

void ActionQueue::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(_lock);
    _queue.push_back(std::move(action));
}

void ActionQueue::ExecuteActions() {
    for (const auto& action : TakeAll()) {
        action();
    }
}

void ActionQueue::Clear() {
    TakeAll();
}

std::vector<std::function<void()>> ActionQueue::TakeAll() {
    const std::scoped_lock lock(_lock);
    return std::exchange(_queue, {});
}

} // namespace Taleon::Net
