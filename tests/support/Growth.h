#pragma once

#include <functional>

namespace Taleon {

/// What the tries of `TenfoldGrowth` time. A busy machine stretches the clock's time of long work more than that of
/// short work, since a longer try is put aside more often, but not the processor time that the work takes.
enum class Timed {
    /// The processor time of this process, on all its threads: for work done here.
    BY_THIS_PROCESS,
    /// The time on the clock: for work that another process does, such as a server's.
    ON_THE_CLOCK,
};

/// How many times longer `work(10 * n)` takes than `work(n)`, both timed in this run, each the least of a few tries:
/// about 10 for work that grows with n, about 100 for work that grows with its square. The tries alternate, so that a
/// slow spell of the machine falls on both sizes; a figure above `LINEAR_GROWTH` is timed up to three times as often
/// before it stands.
double TenfoldGrowth(const std::function<void(int n)>& work, int n, int tries = 3,
                     Timed timed = Timed::BY_THIS_PROCESS);

/// Below it, `TenfoldGrowth` is linear or nearly so (n log n gives some 12); quadratic work gives some 100.
constexpr double LINEAR_GROWTH = 30;

} // namespace Taleon
