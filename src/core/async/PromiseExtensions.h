#pragma once

#include "platform/async/Promise.h"

namespace Taleon {

/// A task that reports the promise's rejection if nobody awaits it. Awaiting the promise itself needs no bridge.
template <class T>
Task<T> AsAwaitable(Promise<T> promise) {
    co_return co_await promise;
}

template <class T>
Promise<T> AsPromise(const Task<T>& task) {
    return task;
}

/// Ends a chain. With a handler for rejections, nothing is reported.
template <class T, class... Handlers>
void Complete(const Promise<T>& promise, Handlers... handlers) {
    if constexpr (sizeof...(Handlers) == 2) {
        promise.Then(std::move(handlers)...);
    } else {
        promise.Done(std::move(handlers)...);
    }
}

} // namespace Taleon
