#include "Meters.h"

#include "platform/async/FrameClock.h"
#include "platform/quick/Stage.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace Taleon::Meters {

namespace {

struct Frame {
    double WorkMs = 0;
    double DrawMs = 0;
};

std::vector<Frame> frames;
double drawingBegan = 0;
double drawnMs = 0;

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

double ThreadMs() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID) * 1000;
}

} // namespace

void Report(const char* name, double value) {
    std::printf("\nbench %s %.4f\n", name, value);
    std::fflush(stdout);
}

double MonotonicSeconds() {
    return Seconds(CLOCK_MONOTONIC);
}

double ProcessorSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMegabytes() {
    double sizePages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> sizePages >> residentPages;
    return residentPages * double(getpagesize()) / (1024 * 1024);
}

void WatchFrames() {
    const QQuickWindow* window = &Stage::Get().Window();
    QObject::connect(window, &QQuickWindow::beforeRendering, [] { drawingBegan = ThreadMs(); });
    QObject::connect(window, &QQuickWindow::frameSwapped, [] { drawnMs += ThreadMs() - drawingBegan; });
    FrameClock::Add(FramePhase::START, [began = ThreadMs()]() mutable {
        const double now = ThreadMs();
        const double drawn = std::exchange(drawnMs, 0);
        frames.push_back({now - std::exchange(began, now) - drawn, drawn});
        return true;
    });
}

void ReportFrames(const char* workName, const char* drawName) {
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
