#pragma once

namespace Taleon::Standin {

/// While it lives, the handler thread that made it waits for something that another request brings (a lock that a
/// writer holds, a heal that a test sends), and does not count among those that answer at once: others go on
/// meanwhile. Does nothing on a thread that is not a handler's.
class WaitingAside {
public:
    WaitingAside();
    ~WaitingAside();
    WaitingAside(const WaitingAside&) = delete;
    WaitingAside& operator=(const WaitingAside&) = delete;

private:
    void* _pool;
};

} // namespace Taleon::Standin
