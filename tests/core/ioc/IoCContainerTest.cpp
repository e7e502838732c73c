/*
 * Checks a container whose services live as long as a screen, and a queue that carries work from
 * other threads to the main one. Ping and Pong refer to each other, which the container can
 * resolve, while Snake needs itself to be constructed, which it reports as a failure. Boot
 * registers the first two, and from then on AppContext resolves from that container through static
 * calls until it is cleared.
 */
#include "core/async/MainThreadDispatcher.h"
#include "core/ioc/AnnotationModule.h"
#include "core/ioc/AppContext.h"
#include "core/ioc/TestContextBootstrap.h"
#include "support/SceneTest.h"
#include <thread>

namespace Taleon {

namespace {

using Container = SceneTest;

struct Pong;

struct Ping : DisposableService {
    // Rises and falls with construction and destruction, so a test can tell an instance that is
    // gone from one that is merely disposed.
    static inline int Alive = 0;
    static constexpr ComponentAttribute COMPONENT{};
    Ref<Pong> Partner;

    Ping() { ++Alive; }
    ~Ping() override { --Alive; }
    static void Describe(Injections<Ping>& d) { d.Inject(&Ping::Partner); }
};

struct Pong : Component {
    static constexpr ServiceAttribute SERVICE{ScopeType::SCREEN};
    // Yields its Ping through Require at the time of use, so the pair can refer to each other
    // without two direct injections forming a cycle.
    IoCProvider<Ping> Partner;

    static void Describe(Injections<Pong>& d) { d.Inject(&Pong::Partner); }
};

struct Snake : Object {
    explicit Snake(Ref<Snake>) {}
    static void Describe(Injections<Snake>& d) { d.Constructor<Ref<Snake>>(); }
};

// Gives the message of the failure, or an empty string when nothing is thrown. The qualifier of
// the anonymous namespace is cut out so that expected texts can use bare type names.
QString FailureOf(const Action<>& action) {
    try {
        action();
    } catch (const Exception& failure) {
        return QString(failure.Message()).remove("Taleon::(anonymous namespace)::");
    }
    return {};
}

Ref<IoCContainer> Boot() {
    return TestContextBootstrap::Create()
        .SetConfigure([](IoCContainer& container) { container.RegisterModule(AnnotationModule<Ping, Pong>()); })
        .Boot();
}

} // namespace

TEST_F(Container, EachScreenGetsItsOwnServicesAndLeavesNoneBehind) {
    const auto container = Boot();
    for (int screen = 0; screen < 1000; ++screen) {
        container->EnterScope(ScopeType::SCREEN);
        const auto ping = AppContext::Resolve<Ping>();
        ASSERT_EQ(ping->Partner->Partner.Require(), ping);
        // Exactly one in every round shows that the Ping of the previous screen is gone. The local
        // reference keeps this round's instance until the round ends, so zero can be expected only
        // after the loop.
        ASSERT_EQ(Ping::Alive, 1);
        container->LeaveScope(ScopeType::SCREEN);
        ASSERT_TRUE(ping->Disposed() && Taleon::IsDestroyed(ping->Partner));
    }
    EXPECT_EQ(Ping::Alive, 0);
    // A component left on the owner by any of the screens would raise this count above one.
    EXPECT_EQ(container->Owner()->Components().size(), 1U);
}

TEST_F(Container, CollectsByBaseClassAndExplainsMisuse) {
    const auto container = Boot();
    container->RegisterSingleton<Snake>();
    EXPECT_EQ(FailureOf([] { AppContext::Resolve<Snake>(); }), "Circullar dependency of class 'Snake'");
    // No screen has been entered yet, so a service of that scope is not found; leaving a screen
    // fails below for the same reason, as the current scope is still APP.
    EXPECT_EQ(FailureOf([] { AppContext::Resolve<Ping>(); }), "Type not found=Ping");
    EXPECT_EQ(FailureOf([&] { container->LeaveScope(ScopeType::SCREEN); }),
              "Invalid leave scope. Current=APP not matched=SCREEN");
    EXPECT_TRUE(FailureOf([&] { container->RegisterSingleton<Snake>(); }).startsWith("Register type failed. "));

    container->EnterScope(ScopeType::SCREEN);
    EXPECT_EQ(FailureOf([] { AppContext::Resolve<Ping>("x"); }), "Key='x' not contains for type='Ping'");
    EXPECT_EQ(container->ResolveCollection<IDisposable>(), std::vector<Ref<IDisposable>>{AppContext::Resolve<Ping>()});

    AppContext::Clear();
    EXPECT_EQ(FailureOf([] { AppContext::Resolve<Ping>(); }), "container not set yet type=Ping key=");
}

TEST_F(Container, TheDispatcherRunsWhatAnyThreadQueuesInOrder) {
    MainThreadDispatcher::AddDispatcherToScene();
    MainThreadDispatcher::AddDispatcherToScene();
    Allow("boom");
    QString order;
    std::thread([&] {
        MainThreadDispatcher::EnqueueNextFrame([&] { order += "d"; });
        // The inner call is made first, yet "c" lands after "b": work queued by a running action
        // joins the end of the same frame's queue. The action that throws in between does not hold
        // up the rest, and "d" waits for the second step although it was queued first.
        MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { order += "c"; }), order += "a"; });
        MainThreadDispatcher::Enqueue([] { throw Exception("boom"); });
        MainThreadDispatcher::Enqueue([&] { order += "b"; });
    }).join();

    Step();
    EXPECT_EQ(order, "abc");
    Step();
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(FindAll("MainThreadDispatcher").size(), 1U);
}

} // namespace Taleon
