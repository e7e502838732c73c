#include "platform/async/Task.h"

#include "platform/base/Failures.h"

namespace Taleon {

namespace {

std::set<TaskFrame*> suspendedFrames;
int abandonDepth = 0;

} // namespace

TaskState::~TaskState() {
    if (_failure && !_observed && !IsCanceled()) {
        Failures::Report(Failures::UnobservedTask(), _failure);
    }
}

bool TaskState::IsCanceled() const {
    return ExceptionAs<OperationCanceledException>(_failure) != nullptr;
}

void TaskState::Complete(std::exception_ptr failure) {
    if (std::exchange(_completed, true)) {
        return;
    }
    _failure = std::move(failure);
    ProgressHandlers.clear();
    // One at a time: a waiter that runs may destroy one that is still waiting.
    while (!_waiters.empty()) {
        const Waiter waiter = std::move(_waiters.front());
        _waiters.erase(_waiters.begin());
        if (waiter.Frame) {
            waiter.Frame->Resume();
        } else {
            Failures::Guard(waiter.Continuation);
        }
    }
}

void TaskState::Abandon() {
    while (!_completed && !_waiters.empty()) {
        const Waiter waiter = std::move(_waiters.back());
        _waiters.pop_back();
        if (waiter.Frame) {
            waiter.Frame->Abandon();
        }
    }
}

void TaskState::OnCompleted(Action<> continuation) {
    if (_completed) {
        Failures::Guard(continuation);
    } else {
        _waiters.push_back({nullptr, std::move(continuation)});
    }
}

void TaskState::RethrowFailure() {
    if (!_completed) {
        throw InvalidOperationException("The task has not completed yet");
    }
    _observed = true;
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

TaskFrame::TaskFrame(std::shared_ptr<TaskState> state, const Object* owner) : _state(std::move(state)), _owner(owner) {}

TaskFrame::~TaskFrame() = default;

void TaskFrame::Suspend(std::coroutine_handle<> handle, TaskState& awaited) {
    _handle = handle;
    _awaited = &awaited;
    awaited._waiters.push_back({this, nullptr});
    suspendedFrames.insert(this);
}

void TaskFrame::Resume() {
    suspendedFrames.erase(this);
    _handle.resume();
}

void TaskFrame::DestroyAndComplete(std::coroutine_handle<> handle) noexcept {
    const auto state = std::move(_state);
    const auto failure = std::move(_failure);
    handle.destroy();
    state->Complete(failure);
}

void TaskFrame::Abandon() {
    suspendedFrames.erase(this);
    std::erase_if(_awaited->_waiters, [this](const auto& waiter) { return waiter.Frame == this; });
    _awaited->_forsaken = _awaited->_waiters.empty();
    const auto state = _state;
    ++abandonDepth;
    _handle.destroy();
    state->Abandon();
    --abandonDepth;
}

void TaskFrame::AbandonSuspended() {
    while (!suspendedFrames.empty()) {
        (*suspendedFrames.begin())->Abandon();
    }
}

bool TaskFrame::IsAbandoning() {
    return abandonDepth > 0;
}

std::shared_ptr<TaskState> AnyTask::Settled(std::shared_ptr<TaskState> state, std::exception_ptr failure) {
    state->Complete(std::move(failure));
    return state;
}

AnyTaskSource::AnyTaskSource(std::shared_ptr<TaskState> state) : _producer(std::make_shared<Producer>()) {
    _producer->State = std::move(state);
}

AnyTaskSource::Producer::~Producer() {
    State->Abandon();
}

bool AnyTaskSource::TrySetException(std::exception_ptr failure) const {
    // A waiter may destroy this source.
    const auto state = _producer->State;
    const bool pending = !state->IsCompleted();
    state->Complete(std::move(failure));
    return pending;
}

bool AnyTaskSource::TrySetCanceled(const QString& message) const {
    return TrySetException(OperationCanceledException(message));
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    const TaskSource<> all;
    const auto remaining = std::make_shared<size_t>(tasks.size());
    if (tasks.empty()) {
        all.TrySetResult();
    }
    for (const AnyTask& task : tasks) {
        task.State()->OnCompleted([all, remaining, state = task.State().get()] {
            state->MarkObserved();
            if (state->Failure() || --*remaining == 0) {
                all.TrySetException(state->Failure());
            }
        });
    }
    return all.GetTask();
}

Task<int> WhenAny(std::vector<AnyTask> tasks) {
    const TaskSource<int> first;
    for (int index = 0; index < int(tasks.size()); ++index) {
        tasks[index].State()->OnCompleted([first, index, state = tasks[index].State().get()] {
            if (!state->Failure()) {
                first.TrySetResult(index);
            } else if (first.TrySetException(state->Failure())) {
                state->MarkObserved();
            }
        });
    }
    return first.GetTask();
}

Finally::~Finally() {
    if (!TaskFrame::IsAbandoning()) {
        Failures::Guard(_action);
    }
}

} // namespace Taleon
