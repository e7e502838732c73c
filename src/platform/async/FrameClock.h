#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include <QDateTime>

namespace Taleon {

/// The phases of one frame, in their order.
enum class FramePhase { START, FIXED_UPDATE, UPDATE, ROUTINES, ANIMATION, LATE_UPDATE, END_OF_FRAME, DESTROY };

/// The one clock behind updates, delays, timers, tweens and animations. The application steps it; tests do by hand.
namespace FrameClock {

constexpr double FIXED_STEP = 0.02;
/// What the pieces of deferrable work may take of a frame together, beyond the first of them.
constexpr double SPARE_STEP_SECONDS = 0.002;

void Step(double seconds);

/// Calls `step` in that phase of every frame, from the next one that begins, until it returns false or throws.
void Add(FramePhase phase, std::function<bool()> step);

/// Drops everything that is scheduled: for restart and shutdown.
void Clear();

/// Seconds since the program started, as of this frame.
double Time();
float DeltaTime();
qint64 FrameCount();

/// For work that may wait for a later frame, such as making what is not on the screen yet. The first piece of each
/// frame may run; further ones while this frame's step has taken less than `budgetSeconds` of real time. Taking one
/// counts it.
bool TakeRoomForPiece(double budgetSeconds = SPARE_STEP_SECONDS);

/// The device's date and time. Use these, never Qt's own: under a test they move with the stepped clock.
qint64 NowMs();
QDateTime UtcNow();
/// Makes the device's time follow the stepped clock from `unixMs` on, or the system's again.
void SetSteppedNow(std::optional<qint64> unixMs);

} // namespace FrameClock

/// These waits resume in the update phase. A cancelled token fails them there with OperationCanceledException.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
/// Complete at once when the condition already holds.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});
/// Resumes once a piece of deferrable work has room (FrameClock::TakeRoomForPiece): at once, or in the update phase of
/// a later frame.
Task<> RoomForPiece(CancellationToken token = {}, double budgetSeconds = FrameClock::SPARE_STEP_SECONDS);

/// True when `task` completed in time; its failure passes on.
Task<bool> CompletesWithin(AnyTask task, float seconds);

/// The task's result, or TimeoutException.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds) {
    if (!co_await CompletesWithin(task, seconds)) {
        throw TimeoutException("The operation has timed out.");
    }
    co_return task.GetResult();
}

/// A repeating or single callback. It runs until it is stopped or its owner is destroyed; dropping the handle does not
/// stop it. The callback may capture `this`.
class Timer {
public:
    /// A first tick after 0 seconds comes on the next step, never inside this call; the interval counts from it.
    static Timer Repeat(Object* owner, float firstAfter, float interval, Action<> tick);
    static Timer Once(Object* owner, float after, Action<> tick);

    void Stop() const;
    bool IsRunning() const { return _running && *_running; }

private:
    std::shared_ptr<bool> _running;
};

} // namespace Taleon
