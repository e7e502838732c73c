#include "http/AnswersInFlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Taleon::Standin {
namespace {

/// Room for one byte, filled by a text that no handler made, as an answer being written holds it.
class FullRoom : public testing::Test {
protected:
    AnswersInFlight _answers{1};
    AnswersInFlight::SharedText _filling = _answers.Hold("filling", [] { return std::string("x"); });
    std::mutex _mutex;
    std::vector<int> _order;

    /// A handler that reads a text of its own, notes that it has, and lets it go at once: or notes that it was told
    /// to send its request again.
    std::thread Handler(int number) {
        return std::thread([this, number] {
            const AnswersInFlight::Making making(_answers);
            try {
                const AnswersInFlight::SharedText text =
                    _answers.Hold("text " + std::to_string(number), [] { return std::string("y"); });
                const std::lock_guard lock(_mutex);
                _order.push_back(number);
            } catch (const NoRoomForAnswers&) {
                const std::lock_guard lock(_mutex);
                _order.push_back(-number);
            }
        });
    }
};

// Handlers that wait for room go on one at a time, in the order in which they came, as room comes back; one that holds
// a text already, or shares one, never waits.
TEST_F(FullRoom, HandlersThatWaitForRoomGoOnInTheOrderInWhichTheyCame) {
    std::vector<std::thread> waiting;
    for (int number = 1; number <= 5; ++number) {
        waiting.push_back(Handler(number));
        // Each has taken its turn before the next comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    {
        const AnswersInFlight::Making making(_answers);
        const AnswersInFlight::SharedText shared = _answers.Hold("filling", [] { return std::string("z"); });
        EXPECT_EQ(*shared, "x");
        const AnswersInFlight::SharedText more = _answers.Hold("more", [] { return std::string("m"); });
        EXPECT_EQ(*more, "m");
    }
    {
        const std::lock_guard lock(_mutex);
        EXPECT_TRUE(_order.empty());
    }
    _filling.reset();
    for (std::thread& handler : waiting) {
        handler.join();
    }
    EXPECT_EQ(_order, (std::vector<int>{1, 2, 3, 4, 5}));
}

// Past the most that may wait, the next handler is told at once to send its request again, and those that wait go on.
TEST_F(FullRoom, PastTheMostThatWaitTheNextIsToldToComeAgain) {
    constexpr int WAITING = 128;
    std::vector<std::thread> waiting;
    for (int number = 1; number <= WAITING; ++number) {
        waiting.push_back(Handler(number));
    }
    // Every one of them has taken its turn by then.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::thread refused = Handler(WAITING + 1);
    refused.join();
    {
        const std::lock_guard lock(_mutex);
        EXPECT_EQ(_order, (std::vector<int>{-(WAITING + 1)}));
    }
    _filling.reset();
    for (std::thread& handler : waiting) {
        handler.join();
    }
    EXPECT_EQ(_order.size(), WAITING + 1);
    EXPECT_EQ(std::ranges::count_if(_order, [](int number) { return number < 0; }), 1);
}

} // namespace
} // namespace Taleon::Standin
