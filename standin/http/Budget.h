#pragma once

#include <cstddef>
#include <mutex>

namespace Taleon::Standin {

/// Bytes that the connections may hold at once over the whole server, of one kind (bodies, heads, answers): what a
/// connection holds it takes first, and gives back when it lets go. The last `kept` bytes of it are taken only by
/// those that may take the room kept: short bodies find room however many long ones their senders hold.
class Budget {
public:
    explicit Budget(std::size_t limit, std::size_t kept = 0) : _limit(limit), _kept(kept) {}
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    std::size_t Limit() const { return _limit; }
    std::size_t Held() const;

    /// Takes `bytes` where they fit, within the room kept only where `mayTakeKept`, and says whether they did.
    bool TryTake(std::size_t bytes, bool mayTakeKept = true);
    /// Takes `bytes` where `leaving` more stays free beside them, and says whether they did.
    bool TryTakeLeaving(std::size_t bytes, std::size_t leaving);
    void Give(std::size_t bytes);

private:
    mutable std::mutex _mutex;
    const std::size_t _limit;
    const std::size_t _kept;
    std::size_t _held = 0;
};

} // namespace Taleon::Standin
