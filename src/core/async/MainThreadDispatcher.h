#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

/// Runs on the main thread, in its per-frame update, what any thread has queued. The queue outlives the component.
class MainThreadDispatcher final : public Component {
public:
    /// One step of a routine: true asks for another in the next frame.
    using Routine = std::function<bool()>;

    static void AddDispatcherToScene();

    /// These two throw NullReferenceException before any dispatcher has woken.
    static void Enqueue(Action<> action);
    static void EnqueueNextFrame(Action<> action);
    static void EnqueueRoutine(Routine routine);

private:
    void Awake() override;
    void Update() override;
};

} // namespace Taleon
