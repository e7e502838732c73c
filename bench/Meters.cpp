#include "Meters.h"

#include <QDir>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace Taleon::Meters {

namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

/// The value in kB of a line "Name: value kB" of a file of /proc.
double KilobytesIn(const QString& path, const std::string& name) {
    std::ifstream file(path.toStdString());
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(name + ":")) {
            return std::stod(line.substr(name.size() + 1));
        }
    }
    return 0;
}

/// Each process's parent.
std::multimap<int, int> ChildrenByParent() {
    std::multimap<int, int> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isNumber = false;
        const int process = entry.toInt(&isNumber);
        if (!isNumber) {
            continue;
        }
        // A process may end between the listing and the read: the read then fails, which the stream takes as no
        // line, and the process is left out. Its buffer alone, read directly, throws.
        std::ifstream file(QString("/proc/%1/stat").arg(process).toStdString());
        std::string stat;
        if (!std::getline(file, stat)) {
            continue;
        }
        // The name, in parentheses, may hold blanks: the fields after it are read from its closing one.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string state;
        int parent = 0;
        fields >> state >> parent;
        children.emplace(parent, process);
    }
    return children;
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

double PeakResidentMegabytesSinceReset() {
    return KilobytesIn("/proc/self/status", "VmHWM") / 1024;
}

void ResetPeakResident() {
    // The kernel sets the peak back to the resident set when told "5".
    std::ofstream("/proc/self/clear_refs") << "5";
}

Memory ProcessTreeMemory() {
    const std::multimap<int, int> children = ChildrenByParent();
    Memory memory;
    std::vector<int> waiting{getpid()};
    while (!waiting.empty()) {
        const int process = waiting.back();
        waiting.pop_back();
        const QString folder = QString("/proc/%1/").arg(process);
        memory.ResidentMb += KilobytesIn(folder + "status", "VmRSS") / 1024;
        memory.ProportionalMb += KilobytesIn(folder + "smaps_rollup", "Pss") / 1024;
        ++memory.Processes;
        const auto [first, last] = children.equal_range(process);
        for (auto child = first; child != last; ++child) {
            waiting.push_back(child->second);
        }
    }
    return memory;
}

} // namespace Taleon::Meters
