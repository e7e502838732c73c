/*
 * Checks how coroutine tasks, promises, timers, events and background work behave when they
 * succeed, fail or are abandoned. Step moves the frame clock on by some seconds, Await runs a task
 * to its result, and Allow names a failure text that may be reported, which AllowedProblems then
 * collects. Lifetime runs through the tests: waits, timers and subscriptions must let go once
 * their source or owner has gone.
 */
#include "platform/async/Background.h"
#include "platform/async/Promise.h"
#include "platform/base/Failures.h"
#include "support/Growth.h"
#include "support/SceneTest.h"

#include <vector>

namespace Taleon {

namespace {

using Tasks = SceneTest;

Task<int> FailLater() {
    co_await NextFrame();
    throw FormatException("boom");
}

// Both parameters live in the coroutine frame, so held is released only when the frame is. The
// guard's action must not run when the frame is destroyed while it is still suspended.
Task<> Hold(Task<> awaited, [[maybe_unused]] Ref<int> held) {
    const Finally never([] { ADD_FAILURE() << "ran in an abandoned frame"; });
    co_await awaited;
}

struct Counter : Object {
    int Count = 0;
    void Add(int amount) { Count += amount; }
};

} // namespace

TEST_F(Tasks, AFailureIsReportedOnceAndOnlyWhenNobodyAwaitsIt) {
    Allow("boom");
    EXPECT_THROW(Await(FailLater()), FormatException);
    EXPECT_THROW(Await(WithTimeout(Delay(5), 1)), TimeoutException);
    EXPECT_THROW(Ref<Counter>()->Add(1), NullReferenceException);
    // Gives a report that comes a frame late the time to show up before the list is checked.
    Step(0.1);
    EXPECT_TRUE(AllowedProblems().isEmpty());

    // The task is dropped here, so nobody can receive its exception and it must be reported
    // instead.
    FailLater();
    Step(0.1);
    EXPECT_EQ(AllowedProblems(), QStringList{"FormatException: boom"});
}

TEST_F(Tasks, AWaitThatCanNeverEndReleasesItsCoroutine) {
    auto held = New<int>(1);
    const WeakRef<int> watch = held;
    auto source = std::make_optional<TaskSource<>>();
    Hold(source->GetTask(), std::move(held));
    EXPECT_TRUE(watch);
    // Destroying the source means that the wait can no longer end, so the frame goes and takes the
    // last strong reference with it.
    source.reset();
    EXPECT_FALSE(watch);
}

TEST_F(Tasks, PromisesChainRecoverAndReportOnlyAtDone) {
    const Promise<int> first;
    // 21 is doubled to 42, the second step throws that number as its message, and Catch turns the
    // failure back into the value "42".
    const Promise<QString> text = first.Then([](int value) { return Promise<int>::Resolved(value * 2); })
                                      .Then([](int value) -> QString { throw FormatException(QString::number(value)); })
                                      .Catch([](std::exception_ptr failure) { return ExceptionMessage(failure); });
    first.Resolve(21);
    EXPECT_EQ(Await(text), "42");

    Allow("refused");
    // A chain without Done keeps its failure to itself, while the same rejection with Done is
    // reported.
    Promise<>::Rejected(Exception("refused")).Then([] { ADD_FAILURE(); });
    EXPECT_TRUE(AllowedProblems().isEmpty());
    Promise<>::Rejected(Exception("refused")).Done();
    EXPECT_EQ(AllowedProblems().size(), 1);
}

TEST_F(Tasks, TimersAndSubscriptionsEndWithTheirOwner) {
    auto counter = New<Counter>();
    int ticks = 0;
    Event<int> event;
    event.Subscribe(counter, &Counter::Add);
    Timer::Repeat(counter.Get(), 0, 1, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    // With no delay and an interval of 1, the ticks in 2.5 seconds come at about 0, 1 and 2, which
    // makes the three expected at the end.
    Step(2.5);
    event(2);
    event.Unsubscribe(counter.Get(), &Counter::Add);
    event(3);
    EXPECT_EQ(counter->Count, 2);

    event.Subscribe(counter, &Counter::Add);
    // This was the last strong reference, so neither the timer nor the subscription may keep the
    // counter alive or run for it again.
    counter = nullptr;
    Step(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(event.IsEmpty());
}

// A countdown that shows the clock's seconds shows each number a whole second, its first one too.
TEST_F(Tasks, ATimersTicksAreAWholeIntervalApartFromTheFirstOnTheNextStep) {
    auto owner = New<Counter>();
    std::vector<double> ticks;
    Timer::Repeat(owner.Get(), 0, 1, [&] { ticks.push_back(FrameClock::Time()); });
    Step(3.5);
    ASSERT_EQ(ticks.size(), 4U);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i] - ticks[i - 1], 1, 1e-6) << "tick " << i;
    }
}

TEST_F(Tasks, ASubscriptionCostsTheSameHoweverManyTheEventAndTheOwnerHave) {
    const auto subscribe = [](int count) {
        const auto owner = New<Counter>();
        Event<int> shared;
        std::vector<Event<int>> own(count);
        std::vector<Ref<Counter>> others(count);
        for (int i = 0; i < count; ++i) {
            others[i] = New<Counter>();
            shared.Subscribe(others[i], &Counter::Add);
            own[i].Subscribe(owner, &Counter::Add);
            // Half of the subscriptions end by the death of their owner and half of the own events
            // by Unsubscribe, so the cost of both ways out is measured too. Index 1 is odd and
            // stays subscribed, so count must be at least 2.
            if (i % 2 == 0) {
                others[i] = nullptr;
                own[i].Unsubscribe(owner.Get());
            }
        }
        shared(1);
        own[1](1);
        EXPECT_EQ(others[1]->Count, 1);
        EXPECT_EQ(owner->Count, 1);
    };
    EXPECT_LT(TenfoldGrowth(subscribe, 3'000), LINEAR_GROWTH);
}

TEST_F(Tasks, BackgroundWorkComesBackWithItsResult) {
    EXPECT_EQ(Await(Background::Compute([] { return 6 * 7; })), 42);
    EXPECT_THROW(Await(Background::Run([] { throw IOException(); })), IOException);
}

TEST_F(Tasks, DeferrableWorkTakesTheFirstPieceOfEachFrameAndMoreWhileTheFrameHasRoom) {
    Step(0.016);
    EXPECT_TRUE(FrameClock::TakeRoomForPiece(0));
    EXPECT_FALSE(FrameClock::TakeRoomForPiece(0));
    EXPECT_TRUE(FrameClock::TakeRoomForPiece(60));

    // Pieces that have no room beyond the first of a frame come one a frame, in their order.
    const auto done = std::make_shared<std::vector<int>>();
    // The vector is passed as a parameter because parameters are kept in the coroutine frame
    // across the wait.
    const auto piece = [](std::shared_ptr<std::vector<int>> pieces, int index) -> Task<> {
        co_await RoomForPiece({}, 0);
        pieces->push_back(index);
    };
    Step(0.016);
    // Uses up the first piece of this frame, so all three pieces have to wait for later frames.
    FrameClock::TakeRoomForPiece();
    for (int index = 0; index < 3; ++index) {
        piece(done, index);
    }
    EXPECT_TRUE(done->empty());
    for (size_t frame = 1; frame <= 3; ++frame) {
        Step(0.016);
        EXPECT_EQ(done->size(), frame);
    }
    EXPECT_EQ(*done, (std::vector<int>{0, 1, 2}));
}

} // namespace Taleon
