#pragma once

#include <atomic>
#include <chrono>
#include <limits>

namespace Taleon::Standin {

/// When the requests of one path last wrote. A path counts as one that writes for a while after its last write, however
/// its requests alternate between those that write and those that only read, so that the writers among them are known
/// before they are given a thread: only the first writer after a quiet while is taken for a reader. Any thread.
class PathWrites {
public:
    using Clock = std::chrono::steady_clock;

    /// Long beside the gaps between the requests of a flood, short beside a path that writes now and then.
    static constexpr std::chrono::seconds REMEMBERED{10};

    void Wrote() { _last.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed); }

    bool Writes() const {
        const Clock::rep last = _last.load(std::memory_order_relaxed);
        return last != NEVER && Clock::now().time_since_epoch().count() - last <
                                    std::chrono::duration_cast<Clock::duration>(REMEMBERED).count();
    }

private:
    static constexpr Clock::rep NEVER = std::numeric_limits<Clock::rep>::min();

    std::atomic<Clock::rep> _last = NEVER;
};

} // namespace Taleon::Standin
