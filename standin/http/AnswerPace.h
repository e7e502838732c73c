#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Taleon::Standin {

/// Whether the client of an answer that did not go in one write still takes it, told by what the system says of the
/// connection's socket: the bytes that it holds unsent. The bytes that have left it are taken, by the client or by its
/// system for it, and a client that has taken none of them for `LIMIT` has stopped reading.
///
/// On loopback a client's system asks for more only once its reader has made room for a whole segment (some 64 KB),
/// so a client that reads 1 KB a second takes more once a minute or so, all at once; where its buffer is too small to
/// tell of that room by itself, it is found by the sender's probes of the closed window, which come at intervals that
/// double up to two minutes. The limit is longer than both, so that one that reads that slowly gets its answer
/// whole. The socket is looked at every `EVERY`, so a client is let go between `LIMIT` and `LIMIT + EVERY` after the
/// socket last sent it anything.
class AnswerPace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds LIMIT{150};
    static constexpr std::chrono::seconds EVERY{10};

    /// The socket took bytes of the answer: its client reads, or its socket had room.
    void Wrote(Clock::time_point now) { _progressAt = now; }

    /// The next look, once the socket is full.
    Clock::time_point FirstLook() const { return _progressAt + EVERY; }

    /// A look at the socket, which has sent `sent` bytes in all: the time of the next look, or none where the client
    /// has stopped reading.
    std::optional<Clock::time_point> Look(Clock::time_point now, std::uint64_t sent) {
        if (sent > _sent) {
            _sent = sent;
            _progressAt = now;
        }
        if (now - _progressAt >= LIMIT) {
            return std::nullopt;
        }
        return std::min(now + EVERY, _progressAt + LIMIT);
    }

private:
    Clock::time_point _progressAt;
    std::uint64_t _sent = 0;
};

} // namespace Taleon::Standin
