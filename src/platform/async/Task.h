#pragma once

#include "platform/base/Ref.h"
#include <coroutine>
#include <optional>

namespace Taleon {

class TaskFrame;

/// What a task, its waiters and its producer share.
class TaskState {
public:
    virtual ~TaskState();

    bool IsCompleted() const { return _completed; }
    const std::exception_ptr& Failure() const { return _failure; }
    bool IsCanceled() const;

    /// Settles the state and resumes its waiters inline. Later calls are ignored.
    void Complete(std::exception_ptr failure = nullptr);
    /// Nothing can settle this state any more: its waiting coroutines are released.
    void Abandon();
    /// Runs at once when the state is settled.
    void OnCompleted(Action<> continuation);
    /// True once its last waiter has been thrown away.
    bool IsForsaken() const { return _forsaken; }
    void MarkObserved() { _observed = true; }
    void RethrowFailure();

    std::vector<Action<float>> ProgressHandlers;

private:
    friend class TaskFrame;

    struct Waiter {
        TaskFrame* Frame = nullptr;
        Action<> Continuation;
    };

    bool _completed = false;
    bool _observed = false;
    bool _forsaken = false;
    std::exception_ptr _failure;
    std::vector<Waiter> _waiters;
};

template <class T>
struct TaskValue final : TaskState {
    std::optional<T> Value;
};

template <>
struct TaskValue<void> final : TaskState {};

/// The part of a coroutine's promise that does not depend on its result.
class TaskFrame {
public:
    TaskFrame(std::shared_ptr<TaskState> state, const Object* owner);
    TaskFrame(const TaskFrame&) = delete;
    ~TaskFrame();

    struct Finish : std::suspend_always {
        TaskFrame* Frame;
        void await_suspend(std::coroutine_handle<> handle) const noexcept { Frame->DestroyAndComplete(handle); }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { _failure = std::current_exception(); }

    void Suspend(std::coroutine_handle<> handle, TaskState& awaited);

    /// Destroys every coroutine that is suspended, without resuming it: for restart and shutdown.
    static void AbandonSuspended();
    static bool IsAbandoning();

protected:
    /// A member coroutine's first argument is its object, which the frame keeps alive.
    template <class First>
    static const Object* OwnerOf(First& first) {
        if constexpr (std::is_base_of_v<Object, First>) {
            static_assert(std::is_convertible_v<First*, const Object*>, "Derive from Object publicly, and only once");
            return &first;
        } else {
            static_assert(!std::is_polymorphic_v<First> || std::is_base_of_v<std::exception, First>,
                          "A class with coroutine members must derive from Object");
            return nullptr;
        }
    }

    std::shared_ptr<TaskState> _state;

private:
    friend class TaskState;

    void DestroyAndComplete(std::coroutine_handle<> handle) noexcept;
    void Resume();
    void Abandon();

    Ref<const Object> _owner;
    std::exception_ptr _failure;
    std::coroutine_handle<> _handle;
    TaskState* _awaited = nullptr;
};

template <class T>
struct TaskReturn : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_value(T value) { static_cast<TaskValue<T>&>(*_state).Value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_void() {}
};

/// The coroutine promise behind `Face`, a Task or a Promise of T.
template <class Face, class T>
struct TaskPromise : TaskReturn<T> {
    TaskPromise() : TaskReturn<T>(std::make_shared<TaskValue<T>>(), nullptr) {}

    template <class First, class... Rest>
    TaskPromise(First& first, Rest&...) : TaskReturn<T>(std::make_shared<TaskValue<T>>(), TaskFrame::OwnerOf(first)) {}

    Face get_return_object() { return Face(this->_state); }
};

/// A task without regard to its result.
class AnyTask {
public:
    explicit AnyTask(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsCanceled() const { return _state->IsCanceled(); }
    bool IsFaulted() const { return _state->Failure() && !IsCanceled(); }
    const std::shared_ptr<TaskState>& State() const { return _state; }

    /// Says that nobody will wait. Dropping a task does the same: a failure is then reported as unobserved.
    void Forget() const {}

    bool await_ready() const { return IsCompleted(); }
    template <class Frame>
    void await_suspend(std::coroutine_handle<Frame> handle) const {
        handle.promise().Suspend(handle, *_state);
    }

protected:
    static std::shared_ptr<TaskState> Settled(std::shared_ptr<TaskState> state, std::exception_ptr failure = nullptr);

    std::shared_ptr<TaskState> _state;
};

/// Work that starts at once and resumes its waiters, any number of them, inline on the main thread.
/// A coroutine takes its parameters by value, and a coroutine lambda captures nothing.
template <class T = void>
class Task : public AnyTask {
public:
    using promise_type = TaskPromise<Task, T>;
    using Result = T;
    using AnyTask::AnyTask;

    /// Already complete, with T's default.
    Task() : AnyTask(Settled(std::make_shared<TaskValue<T>>())) {
        if constexpr (!std::is_void_v<T>) {
            Slot().emplace();
        }
    }

    template <class Value>
    static Task FromResult(Value&& value) {
        Task task(Settled(std::make_shared<TaskValue<T>>()));
        task.Slot().emplace(std::forward<Value>(value));
        return task;
    }

    static Task FromException(std::exception_ptr failure) {
        return Task(Settled(std::make_shared<TaskValue<T>>(), std::move(failure)));
    }

    /// The value, or the failure, of a completed task.
    T GetResult() const {
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            return *Slot();
        }
    }

    T await_resume() const { return GetResult(); }

protected:
    auto& Slot() const { return static_cast<TaskValue<T>&>(*_state).Value; }
};

/// The part of TaskSource that does not depend on its result.
class AnyTaskSource {
public:
    bool IsCompleted() const { return _producer->State->IsCompleted(); }

    bool TrySetException(std::exception_ptr failure) const;
    template <std::derived_from<std::exception> Failure>
    bool TrySetException(const Failure& failure) const {
        return TrySetException(std::make_exception_ptr(failure));
    }
    bool TrySetCanceled(const QString& message = "The operation was canceled.") const;

protected:
    explicit AnyTaskSource(std::shared_ptr<TaskState> state);

    struct Producer {
        std::shared_ptr<TaskState> State;
        ~Producer();
    };

    std::shared_ptr<Producer> _producer;
};

/// Completes a task by hand; only the first attempt counts. Copies share the task. When the last copy goes while the
/// task is pending, the coroutines that wait for it are released without being resumed.
template <class T = void>
class TaskSource : public AnyTaskSource {
public:
    TaskSource() : AnyTaskSource(std::make_shared<TaskValue<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_producer->State); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TrySetException(nullptr);
    }

    template <class Value = T>
    bool TrySetResult(Value&& value) const {
        if (!IsCompleted()) {
            static_cast<TaskValue<T>&>(*_producer->State).Value.emplace(std::forward<Value>(value));
        }
        return TrySetException(nullptr);
    }
};

/// Completes when all have, or fails with the first failure.
Task<> WhenAll(std::vector<AnyTask> tasks);

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    return WhenAll(std::vector<AnyTask>(tasks.begin(), tasks.end()));
}

/// The index of the first task to complete, or its failure.
Task<int> WhenAny(std::vector<AnyTask> tasks);

/// Runs an action when its scope ends, but not when a suspended coroutine is thrown away.
class Finally {
public:
    explicit Finally(Action<> action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    ~Finally();

private:
    Action<> _action;
};

} // namespace Taleon
