/*
 * Splits a thread's processor time per frame into work and drawing. The render signals add drawing
 * time to `drawnMs`, which the START callback empties as it stores each frame. The clock is per
 * thread, so signals and callback must run on the same one.
 */
#include "Meters.h"

#include "platform/async/FrameClock.h"
#include "platform/quick/Stage.h"

#include <ctime>
#include <vector>

namespace Taleon::Meters {

namespace {

struct Frame {
    double WorkMs = 0;
    double DrawMs = 0;
};

std::vector<Frame> frames;
double drawingBegan = 0;
double drawnMs = 0;

double ThreadMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return (double(time.tv_sec) + double(time.tv_nsec) / 1e9) * 1000;
}

} // namespace

void WatchFrames() {
    const QQuickWindow* window = &Stage::Get().Window();
    QObject::connect(window, &QQuickWindow::beforeRendering, [] { drawingBegan = ThreadMs(); });
    QObject::connect(window, &QQuickWindow::frameSwapped, [] { drawnMs += ThreadMs() - drawingBegan; });
    FrameClock::Add(FramePhase::START, [began = ThreadMs()]() mutable {
        const double now = ThreadMs();
        const double drawn = std::exchange(drawnMs, 0);
        // With 12 ms since the last start and 5 of them drawn, WorkMs is 7.
        frames.push_back({now - std::exchange(began, now) - drawn, drawn});
        return true;
    });
}

void ReportFrames(const char* workName, const char* drawName) {
    // Taken before the name check, so that a call without names still empties the list.
    const std::vector<Frame> taken = std::exchange(frames, {});
    if (!workName) {
        return;
    }
    for (const Frame& frame : taken) {
        Report(workName, frame.WorkMs);
        if (frame.DrawMs > 0) {
            Report(drawName, frame.DrawMs);
        }
    }
}

} // namespace Taleon::Meters
