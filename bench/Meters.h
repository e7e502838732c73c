#pragma once

namespace Taleon::Meters {

/// Writes one sample for report.py, which takes the lines that begin with "bench".
void Report(const char* name, double value);

/// On the clock that all processes share.
double MonotonicSeconds();
/// Of all threads.
double ProcessorSeconds();
double ResidentMegabytes();
/// The highest resident set of this process since `ResetPeakResident`, or since it started.
double PeakResidentMegabytesSinceReset();
void ResetPeakResident();

struct Memory {
    /// The sum of each process's resident set: pages that several of them share count in each.
    double ResidentMb = 0;
    /// Shared pages divided among the processes that share them.
    double ProportionalMb = 0;
    int Processes = 0;
};
/// Of this process and every process that it started, and those that they started.
Memory ProcessTreeMemory();

/// From now on, times each frame of the stage: the main thread's processor time, with drawing counted apart. These two
/// are in FrameMeters.cpp, which needs the platform; the rest needs Qt's core alone.
void WatchFrames();
/// Reports the frames since the last call under these names; without names it drops them.
void ReportFrames(const char* workName = nullptr, const char* drawName = nullptr);

} // namespace Taleon::Meters
