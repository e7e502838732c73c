#include "http/HandlerPool.h"
#include "base/MemoryReserve.h"
#include "http/WaitingAside.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Taleon::Standin {
namespace {

constexpr std::chrono::seconds PATIENCE{30};

/// A pool of one thread that answers one job at a time, which a first job holds until it is let go: what is run next,
/// and in which order, is then the pool's own choice alone. The pool lives until the process ends, as the server's.
class OneAtATime : public testing::Test {
protected:
    HandlerPool& _pool = *new HandlerPool(1, 1);
    std::mutex _mutex;
    std::vector<std::string> _ran;

    /// A job that notes its name, and whether it ran or was refused.
    HandlerPool::Job Noting(const std::string& name) {
        return [this, name](bool runs) {
            const std::lock_guard lock(_mutex);
            _ran.push_back(runs ? name : name + " refused");
        };
    }

    std::vector<std::string> Ran() {
        const std::lock_guard lock(_mutex);
        return _ran;
    }

    /// Runs `holding` on the pool's thread, which then answers nothing else until `release` is set.
    void Hold(std::shared_future<void> release, std::function<void()> holding = [] {}) {
        auto holds = std::make_shared<std::promise<void>>();
        _pool.Run(
            [holds, release, holding](bool) {
                holds->set_value();
                holding();
                release.wait_for(PATIENCE);
            },
            false);
        holds->get_future().wait();
    }

    void AwaitRan(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (Ran().size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

// Jobs that go first (requests whose bodies have come, and the checks of heads) run before the others, and
// among each the first come first: a crowd of waiters let go at once keeps the order in which they came.
TEST_F(OneAtATime, JobsRunFirstComeFirstAmongThoseThatGoFirstAndAmongTheOthers) {
    std::promise<void> release;
    Hold(release.get_future().share());
    const std::vector<std::pair<std::string, bool>> jobs = {{"later 1", false}, {"first 1", true}, {"first 2", true},
                                                            {"later 2", false}, {"first 3", true}, {"later 3", false}};
    for (const auto& [name, first] : jobs) {
        _pool.Run(Noting(name), first);
    }
    release.set_value();
    AwaitRan(jobs.size());
    EXPECT_EQ(Ran(), (std::vector<std::string>{"first 1", "first 2", "first 3", "later 1", "later 2", "later 3"}));
}

// A job given a thread as it comes has not waited in line; one that found the thread busy, and ran once it was free,
// has: so a request whose client has gone meanwhile can give its place up.
TEST_F(OneAtATime, AJobKnowsWhetherItWaitedInLine) {
    const auto noting = [this](const std::string& name) {
        return [this, name](bool) {
            const std::lock_guard lock(_mutex);
            _ran.push_back(name + (HandlerPool::JobWaited() ? " waited" : " at once"));
        };
    };
    std::promise<void> release;
    Hold(release.get_future().share(), [&] { noting("holder")(true); });
    _pool.Run(noting("queued"), false);
    release.set_value();
    AwaitRan(2);
    _pool.Run(noting("alone"), true);
    AwaitRan(3);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"holder at once", "queued waited", "alone at once"}));
}

// The allocation that hands a job to a thread fails as the one handler stands aside, and none answers that would take
// the job once done: the job is told at once that it does not run, not left in silence until the next request, and
// the pool runs what comes after.
TEST_F(OneAtATime, AJobThatMemoryLeavesWithoutAThreadIsRefusedAtOnce) {
    std::promise<void> release;
    std::promise<void> queued;
    std::promise<void> refusedMeanwhile;
    Hold(release.get_future().share(), [&] {
        queued.get_future().wait_for(PATIENCE);
        {
            const MemoryReserve::FailingAt failing("dispatch");
            const WaitingAside aside;
        }
        refusedMeanwhile.set_value();
    });
    _pool.Run(Noting("waiting"), false);
    queued.set_value();
    ASSERT_EQ(refusedMeanwhile.get_future().wait_for(PATIENCE), std::future_status::ready);
    EXPECT_EQ(Ran(), std::vector<std::string>{"waiting refused"});
    _pool.Run(Noting("next"), false);
    release.set_value();
    AwaitRan(2);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"waiting refused", "next"}));
}

} // namespace
} // namespace Taleon::Standin
