/*
 * Carries work from any thread to the main thread: the enqueue methods push routines under a lock,
 * and `Update` takes them out in order and starts them.
 */
#include "core/async/MainThreadDispatcher.h"

#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

// Recursive, so that code running under the lock that `Update` holds can enqueue more work on the
// same thread.
std::recursive_mutex queueLock;
std::deque<MainThreadDispatcher::Routine> executionQueue;
WeakRef<MainThreadDispatcher> instance;
// Never reset, so enqueueing still works after the dispatcher is gone; atomic because it is read
// without the lock.
std::atomic<bool> hasWoken = false;

void RequireDispatcher() {
    if (!hasWoken) {
        ThrowNullReference(RawTypeName<MainThreadDispatcher>());
    }
}

} // namespace

void MainThreadDispatcher::AddDispatcherToScene() {
    const auto object = SceneObject::Create("MainThreadDispatcher", SceneObject::Find("_app_"));
    object->DontDestroyOnLoad();
    object->AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::Enqueue(Action<> action) {
    RequireDispatcher();
    EnqueueRoutine([action = std::move(action)] {
        action();
        return false;
    });
}

void MainThreadDispatcher::EnqueueNextFrame(Action<> action) {
    RequireDispatcher();
    EnqueueRoutine([action = std::move(action), waited = false]() mutable {
        // The first step only sets `waited` and asks for another frame; the second runs the
        // action.
        if (!std::exchange(waited, true)) {
            return true;
        }
        action();
        return false;
    });
}

void MainThreadDispatcher::EnqueueRoutine(Routine routine) {
    const std::scoped_lock lock(queueLock);
    executionQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Awake() {
    if (instance) {
        SetEnabled(false);
        Owner()->Destroy();
        return;
    }
    instance = this;
    hasWoken = true;
}

void MainThreadDispatcher::Update() {
    const std::scoped_lock lock(queueLock);
    // Checked before each routine: once the component is destroyed, the rest stays queued.
    while (!executionQueue.empty() && !IsDestroyed()) {
        Routine routine = std::move(executionQueue.front());
        executionQueue.pop_front();
        StartRoutine(std::move(routine));
    }
}

} // namespace Taleon
