#pragma once

#include <functional>

namespace Taleon {

/// How many times longer `work(10 * n)` takes than `work(n)`, both timed in this run, each the least of a few tries:
/// about 10 for work that grows with n, about 100 for work that grows with its square. A busy machine slows both
/// alike, so the figure holds where an absolute time would not. The tries alternate, so that a slow spell of the
/// machine falls on both sizes; a figure above `LINEAR_GROWTH` is timed up to three times as often before it stands.
double TenfoldGrowth(const std::function<void(int n)>& work, int n, int tries = 3);

/// Below it, `TenfoldGrowth` is linear or nearly so (n log n gives some 12); quadratic work gives some 100.
constexpr double LINEAR_GROWTH = 30;

} // namespace Taleon
