#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// Reports the state's failure, now or later, as an unhandled rejection.
void ReportRejection(TaskState& state);

/// The Then/Catch/Done face of a task, with progress. It can be awaited, be a coroutine's result and stand for a Task.
/// A rejection is reported only when it reaches Done.
template <class T = void>
class Promise : public Task<T> {
public:
    using promise_type = TaskPromise<Promise, T>;

    /// Pending.
    Promise() : Promise(std::make_shared<TaskValue<T>>()) {}
    explicit Promise(std::shared_ptr<TaskState> state) : Task<T>(std::move(state)) { this->_state->MarkObserved(); }
    Promise(const Task<T>& task) : Promise(task.State()) {}

    template <class... Value>
    static Promise Resolved(Value&&... value) {
        const Promise promise;
        promise.Resolve(std::forward<Value>(value)...);
        return promise;
    }

    template <class Failure>
    static Promise Rejected(const Failure& failure) {
        const Promise promise;
        promise.Reject(failure);
        return promise;
    }

    /// Only the first Resolve or Reject counts.
    template <class... Value>
    void Resolve(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) {
            if (!this->IsCompleted()) {
                this->Slot().emplace(std::forward<Value>(value)...);
            }
        }
        Reject(nullptr);
    }

    void Reject(std::exception_ptr failure) const { std::shared_ptr(this->_state)->Complete(std::move(failure)); }

    template <std::derived_from<std::exception> Failure>
    void Reject(const Failure& failure) const {
        Reject(std::make_exception_ptr(failure));
    }

    void ReportProgress(float progress) const {
        for (const auto& handler : std::vector(this->_state->ProgressHandlers)) {
            handler(progress);
        }
    }

    Promise Progress(Action<float> handler) const {
        this->_state->ProgressHandlers.push_back(std::move(handler));
        return *this;
    }

    /// The handler returns nothing, a value, or a promise or task that the result then follows.
    template <class OnResolved>
    auto Then(OnResolved onResolved) const {
        return Continue([onResolved](const Task<T>& settled) mutable { return Pass(settled, onResolved); });
    }

    template <class OnResolved>
    auto Then(OnResolved onResolved, Action<std::exception_ptr> onRejected) const {
        return Continue([onResolved, onRejected](const Task<T>& settled) mutable {
            if (settled.State()->Failure()) {
                onRejected(settled.State()->Failure());
            } else {
                Pass(settled, onResolved);
            }
        });
    }

    /// The handler takes the failure and returns nothing, a recovery value or a recovery promise.
    template <class OnRejected>
    auto Catch(OnRejected onRejected) const {
        using Next = typename Unwrapped<std::invoke_result_t<OnRejected&, std::exception_ptr>>::Type;
        return Continue([onRejected](const Task<T>& settled) mutable -> Task<Next> {
            if (settled.State()->Failure()) {
                return Promise<Next>::Of([&] { return onRejected(settled.State()->Failure()); });
            }
            if constexpr (std::is_void_v<Next>) {
                return {};
            } else {
                return settled;
            }
        });
    }

    void Done() const { ReportRejection(*this->_state); }

    template <class... Handlers>
    void Done(Handlers... handlers) const {
        Then(std::move(handlers)...).Done();
    }

    /// The outcome of calling `function` now: its value, its failure, or that of the task it returns.
    template <class Function>
    static Promise Of(Function&& function) {
        try {
            if constexpr (std::is_base_of_v<AnyTask, decltype(function())>) {
                return function();
            } else if constexpr (std::is_void_v<T>) {
                function();
                return Resolved();
            } else {
                return Resolved(function());
            }
        } catch (...) {
            return Rejected(std::current_exception());
        }
    }

    /// Settles as `source` does.
    void Follow(const Task<T>& source) const {
        source.State()->MarkObserved();
        source.State()->OnCompleted([self = *this, state = static_cast<TaskValue<T>*>(source.State().get())] {
            if (state->Failure()) {
                self.Reject(state->Failure());
            } else if constexpr (std::is_void_v<T>) {
                self.Resolve();
            } else {
                self.Resolve(*state->Value);
            }
        });
    }

private:
    template <class R>
    struct Unwrapped {
        using Type = R;
    };
    template <std::derived_from<AnyTask> R>
    struct Unwrapped<R> {
        using Type = typename R::Result;
    };

    template <class Handler>
    static auto Pass(const Task<T>& settled, Handler& handler) {
        if constexpr (std::is_invocable_v<Handler&>) {
            settled.GetResult();
            return handler();
        } else {
            return handler(settled.GetResult());
        }
    }

    template <class Step>
    auto Continue(Step step) const {
        using Next = Promise<typename Unwrapped<std::invoke_result_t<Step&, const Task<T>&>>::Type>;
        const Next next;
        Progress([next](float progress) { next.ReportProgress(progress); });
        this->_state->OnCompleted([next, step, weak = std::weak_ptr(this->_state)]() mutable {
            next.Follow(Next::Of([&] { return step(Task<T>(weak.lock())); }));
        });
        return next;
    }
};

} // namespace Taleon
