#include "http/AnswerPace.h"

#include <gtest/gtest.h>

#include <functional>

namespace Taleon::Standin {
namespace {

using namespace std::chrono_literals;
using Clock = AnswerPace::Clock;

constexpr std::uint64_t KB = 1024;
constexpr std::uint64_t ANSWER = 4096 * KB;

/// Looks at a socket as the connection does, from a write at 0 that fills it, with what has left the socket by each
/// second: when the answer is dropped, or none where it goes whole.
std::optional<std::chrono::seconds> DroppedAt(const std::function<std::uint64_t(std::chrono::seconds)>& sentBy) {
    const Clock::time_point start{};
    AnswerPace pace;
    pace.Wrote(start);
    for (Clock::time_point look = pace.FirstLook();;) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(look - start);
        const std::uint64_t sent = sentBy(elapsed);
        if (sent >= ANSWER) {
            return std::nullopt;
        }
        const std::optional<Clock::time_point> next = pace.Look(look, sent);
        if (!next) {
            return elapsed;
        }
        EXPECT_GT(*next, look);
        look = *next;
    }
}

/// What a reader of `perSecond` leaves its system to take, on loopback: a segment of 64 KB each time that it has
/// read as much, after the first 320 KB that its buffers took at once.
std::function<std::uint64_t(std::chrono::seconds)> Reader(std::uint64_t perSecond, std::chrono::seconds stopsAt = 0s) {
    return [=](std::chrono::seconds at) {
        const auto reading = stopsAt > 0s ? std::min(at, stopsAt) : at;
        const std::uint64_t read = perSecond * static_cast<std::uint64_t>(reading.count());
        return 320 * KB + read / (64 * KB) * (64 * KB);
    };
}

TEST(AnswerPace, AClientThatNeverReadsIsLetGoWithinALookOfTheLimitAndASteadyReaderGetsItsAnswerWhole) {
    const auto never = [](std::chrono::seconds) { return 320 * KB; };
    const std::optional<std::chrono::seconds> neverReading = DroppedAt(never);
    ASSERT_TRUE(neverReading);
    EXPECT_GE(*neverReading, AnswerPace::LIMIT);
    EXPECT_LE(*neverReading, AnswerPace::LIMIT + AnswerPace::EVERY);

    for (const std::uint64_t perSecond : {KB, 16 * KB, 1024 * KB}) {
        SCOPED_TRACE(perSecond);
        EXPECT_EQ(DroppedAt(Reader(perSecond)), std::nullopt);
    }
    // A reader that stops is let go as one that never read, counted from the last segment that it took.
    const std::optional<std::chrono::seconds> stopped = DroppedAt(Reader(KB, 1000s));
    ASSERT_TRUE(stopped);
    EXPECT_GE(*stopped, 960s + AnswerPace::LIMIT);
    EXPECT_LE(*stopped, 960s + AnswerPace::LIMIT + AnswerPace::EVERY);
    // Slower than a segment in the limit, it cannot be told from one that has stopped.
    EXPECT_TRUE(DroppedAt(Reader(KB / 4)));
}

} // namespace
} // namespace Taleon::Standin
