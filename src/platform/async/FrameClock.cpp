/*
 * Keeps one list of step functions per phase and runs the lists in order each time the clock is
 * stepped. Waits are polls added to such a list, and timers are steps in the update phase, so they
 * advance only with Step. Due times compare against the stepped time, while the budget for
 * deferrable pieces is measured in real time. The state is global and has no lock, so everything
 * here belongs on one thread.
 */
#include "platform/async/FrameClock.h"

#include "platform/base/Failures.h"
#include <chrono>

namespace Taleon {

namespace {

using Steps = std::vector<std::function<bool()>>;

// Frame times add up with rounding errors; without this slack a wait could last one frame too long.
constexpr double EPSILON = 1e-6;
// After a long stall, the fixed steps are not all made up for.
constexpr double MAX_FIXED_BACKLOG = 0.34;

struct ClockState {
    std::array<Steps, size_t(FramePhase::DESTROY) + 1> Phases;
    double Time = 0;
    double Delta = 0;
    double FixedBacklog = 0;
    qint64 Frame = 0;
    int Generation = 0;
    std::chrono::steady_clock::time_point StepBegan;
    int PiecesThisFrame = 0;
    std::optional<qint64> NowAtTimeZero;
} state;

void RunPhase(FramePhase phase) {
    Steps& scheduled = state.Phases[size_t(phase)];
    const int generation = state.Generation;
    // The list is taken out first, so a step may call Add without disturbing this loop; what it
    // adds waits for the next run of the phase.
    Steps running = std::exchange(scheduled, {});
    for (auto& step : running) {
        bool again = false;
        Failures::Guard([&] { again = step(); });
        // A step called Clear: the remaining steps are dropped with the local list instead of
        // being put back.
        if (generation != state.Generation) {
            return;
        }
        if (!again) {
            step = nullptr;
        }
    }
    std::erase(running, nullptr);
    // Steps added meanwhile go behind the survivors, which keeps the order of adding.
    std::ranges::move(scheduled, std::back_inserter(running));
    scheduled = std::move(running);
}

Task<> Poll(FramePhase phase, std::function<bool()> isDone, CancellationToken token) {
    const TaskSource<> source;
    FrameClock::Add(phase, [source, isDone = std::move(isDone), token] {
        // The condition may refer to the coroutine that waited.
        if (source.GetTask().State()->IsForsaken()) {
            return false;
        }
        std::exception_ptr failure;
        try {
            token.ThrowIfCancellationRequested();
            if (!isDone()) {
                return true;
            }
        } catch (...) {
            // A cancelled token and a throwing condition both end the wait as its failure; a null
            // failure completes it normally.
            failure = std::current_exception();
        }
        source.TrySetException(failure);
        return false;
    });
    return source.GetTask();
}

} // namespace

void FrameClock::Step(double seconds) {
    state.StepBegan = std::chrono::steady_clock::now();
    state.PiecesThisFrame = 0;
    ++state.Frame;
    state.Delta = seconds;
    state.Time += seconds;
    RunPhase(FramePhase::START);
    state.FixedBacklog = std::min(state.FixedBacklog + seconds, MAX_FIXED_BACKLOG);
    // The remainder carries over: a frame of 0.05 s runs two fixed steps and leaves 0.01 s. A
    // stall of 1 s is capped at 0.34 s, so 17 steps run.
    for (; state.FixedBacklog + EPSILON >= FIXED_STEP; state.FixedBacklog -= FIXED_STEP) {
        RunPhase(FramePhase::FIXED_UPDATE);
    }
    for (int phase = int(FramePhase::UPDATE); phase <= int(FramePhase::DESTROY); ++phase) {
        RunPhase(FramePhase(phase));
    }
}

void FrameClock::Add(FramePhase phase, std::function<bool()> step) {
    state.Phases[size_t(phase)].push_back(std::move(step));
}

void FrameClock::Clear() {
    ++state.Generation;
    // The lists are already empty when the old steps are destroyed. Time and frame count go on.
    std::exchange(state.Phases, {});
}

double FrameClock::Time() {
    return state.Time;
}

float FrameClock::DeltaTime() {
    return float(state.Delta);
}

qint64 FrameClock::FrameCount() {
    return state.Frame;
}

bool FrameClock::TakeRoomForPiece(double budgetSeconds) {
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - state.StepBegan;
    if (state.PiecesThisFrame > 0 && taken.count() >= budgetSeconds) {
        return false;
    }
    ++state.PiecesThisFrame;
    return true;
}

qint64 FrameClock::NowMs() {
    return state.NowAtTimeZero ? *state.NowAtTimeZero + qRound64(state.Time * 1000)
                               : QDateTime::currentMSecsSinceEpoch();
}

QDateTime FrameClock::UtcNow() {
    return QDateTime::fromMSecsSinceEpoch(NowMs(), Qt::UTC);
}

void FrameClock::SetSteppedNow(std::optional<qint64> unixMs) {
    // Stores what the date was at time zero. With unixMs 10000 at time 2.5 it keeps 7500, so NowMs
    // gives 10500 at time 3.
    state.NowAtTimeZero = unixMs ? std::optional(*unixMs - qRound64(state.Time * 1000)) : std::nullopt;
}

Task<> Delay(float seconds, CancellationToken token) {
    const double due = state.Time + seconds - EPSILON;
    return Poll(FramePhase::UPDATE, [due] { return state.Time >= due; }, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    // Counted by frame number, not by polls: a one-frame wait begun in the START phase of frame 7
    // is polled in that frame's update but ends in frame 8.
    return Poll(FramePhase::UPDATE, [due = state.Frame + frames] { return state.Frame >= due; }, std::move(token));
}

Task<> RoomForPiece(CancellationToken token, double budgetSeconds) {
    token.ThrowIfCancellationRequested();
    if (!FrameClock::TakeRoomForPiece(budgetSeconds)) {
        co_await Poll(
            FramePhase::UPDATE, [budgetSeconds] { return FrameClock::TakeRoomForPiece(budgetSeconds); }, token);
    }
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!condition()) {
        co_await Poll(FramePhase::UPDATE, condition, token);
    }
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return Poll(FramePhase::END_OF_FRAME, [] { return true; }, std::move(token));
}

Task<bool> CompletesWithin(AnyTask task, float seconds) {
    const CancellationSource timeout;
    // Ends the delay when the task wins, so that it is not polled for its full length.
    const Finally stopTimeout([&] { timeout.Cancel(); });
    co_return co_await WhenAny({task, Delay(seconds, timeout.Token())}) == 0;
}

Timer Timer::Repeat(Object* owner, float firstAfter, float interval, Action<> tick) {
    Timer timer;
    timer._running = std::make_shared<bool>(true);
    const auto subscription = Subscription::Start(owner, {}, [tick = std::move(tick)](void*) { tick(); });
    // The interval counts from the first tick as it came: a first tick due now comes on the next step, and a second
    // counted from its due would be a frame short, so a countdown could show its first number twice.
    auto step = [timer, subscription, interval, due = state.Time + firstAfter, first = true]() mutable {
        if (subscription->HasEnded()) {
            timer.Stop();
        }
        if (timer.IsRunning() && state.Time + EPSILON >= due) {
            // Later ticks count from their due time, so lateness does not add up. After a stall,
            // at most one tick comes per step: with interval 0.1, due 10.0 and time 10.5, the next
            // is due at 10.5, not 10.1.
            due = first ? state.Time + interval : std::max(due + interval, state.Time);
            first = false;
            *timer._running = std::isfinite(interval);
            // The running flag is settled before this call, so a Stop inside the tick holds, and a
            // single timer already reads as stopped there.
            Failures::Guard([&] { subscription->Call(nullptr); });
        }
        return timer.IsRunning();
    };
    FrameClock::Add(FramePhase::UPDATE, std::move(step));
    return timer;
}

Timer Timer::Once(Object* owner, float after, Action<> tick) {
    return Repeat(owner, after, std::numeric_limits<float>::infinity(), std::move(tick));
}

void Timer::Stop() const {
    if (_running) {
        *_running = false;
    }
}

} // namespace Taleon
