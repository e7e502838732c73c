#include "support/Growth.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace Taleon {

namespace {

double Seconds(const std::function<void(int n)>& work, int n) {
    QElapsedTimer timer;
    timer.start();
    work(n);
    return double(std::max<qint64>(timer.nsecsElapsed(), 1)) / 1e9;
}

} // namespace

double TenfoldGrowth(const std::function<void(int n)>& work, int n, int tries) {
    double small = std::numeric_limits<double>::max();
    double large = std::numeric_limits<double>::max();
    // Work that grows with its square never comes under the linear figure however often it is timed, so a figure above
    // it earns more tries before it stands: one slow spell of a busy machine on the larger size cannot fail a test.
    for (int trial = 0; trial < 3 * tries; ++trial) {
        small = std::min(small, Seconds(work, n));
        large = std::min(large, Seconds(work, 10 * n));
        if (trial + 1 >= tries && large / small < LINEAR_GROWTH) {
            break;
        }
    }
    return large / small;
}

} // namespace Taleon
