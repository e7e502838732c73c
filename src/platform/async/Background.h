#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// Work that goes on outside the frame clock: on another thread, or in the network stack.
namespace Background {

/// Counts as outstanding work while it lives. Tests hold the clock for it.
class Activity {
public:
    Activity();
    Activity(const Activity&) = delete;
    ~Activity();
};

int ActivityCount();
/// Grows with every activity that begins.
qint64 ActivitiesBegun();

/// Runs `work` on a pool thread and completes on the main thread. `work` must not touch the scene, tasks or events.
Task<> Run(Action<> work);

template <class Work>
Task<std::invoke_result_t<Work&>> Compute(Work work) {
    const auto result = std::make_shared<std::optional<std::invoke_result_t<Work&>>>();
    co_await Run([result, work]() mutable { result->emplace(work()); });
    co_return std::move(**result);
}

} // namespace Background

} // namespace Taleon
