#include "support/Growth.h"

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <limits>

namespace Taleon {

namespace {

qint64 ProcessNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double Seconds(const std::function<void(int n)>& work, int n, Timed timed) {
    QElapsedTimer timer;
    timer.start();
    const qint64 start = ProcessNanoseconds();
    work(n);
    const qint64 spent = timed == Timed::BY_THIS_PROCESS ? ProcessNanoseconds() - start : timer.nsecsElapsed();
    return double(std::max<qint64>(spent, 1)) / 1e9;
}

} // namespace

double TenfoldGrowth(const std::function<void(int n)>& work, int n, int tries, Timed timed) {
    double small = std::numeric_limits<double>::max();
    double large = std::numeric_limits<double>::max();
    // Work that grows with its square never comes under the linear figure however often it is timed, so a figure above
    // it earns more tries before it stands: one slow spell of a busy machine on the larger size cannot fail a test.
    for (int trial = 0; trial < 3 * tries; ++trial) {
        small = std::min(small, Seconds(work, n, timed));
        large = std::min(large, Seconds(work, 10 * n, timed));
        if (trial + 1 >= tries && large / small < LINEAR_GROWTH) {
            break;
        }
    }
    return large / small;
}

} // namespace Taleon
