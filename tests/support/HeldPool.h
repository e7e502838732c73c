#pragma once

#include <QSemaphore>

namespace Taleon {

/// Keeps every thread of the global pool busy until it ends, so that work handed to the pool meanwhile waits: a test
/// can then see what the main thread did by itself, and in what order the waiting work lands once it runs.
class HeldPool {
public:
    HeldPool();
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;
    /// Lets the pool go and waits until its threads have left the hold.
    ~HeldPool();

private:
    int _threads = 0;
    QSemaphore _release;
    QSemaphore _held;
    QSemaphore _left;
};

} // namespace Taleon
