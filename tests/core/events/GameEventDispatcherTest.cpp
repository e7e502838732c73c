/*
 * Checks how events travel through a small scene tree and how a message bus built by a container
 * delivers by topic. The fixture puts one dispatcher on the root and another on a leaf two levels
 * below, so an event dispatched at the leaf can climb to the root. Handlers append to one shared
 * list of strings, and each test compares that list, and in places the captured log, once its
 * dispatches are done.
 */
#include "core/events/GameEventDispatcher.h"
#include "core/events/EventBusModule.h"
#include "core/events/MessageBus.h"
#include "core/events/TranslationGptProcessEvent.h"
#include "core/logging/LogLines.h"
#include "core/stats/StatsEvents.h"
#include "support/SceneTest.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

struct CountEvent : GameEvent {
    explicit CountEvent(int count) : GameEvent("count"), Count(count) {}

    int Count;
};

class GameEvents : public SceneTest {
public:
    void OnCount(const CountEvent& event) { _heard << QString::number(event.Count); }

protected:
    Ref<SceneObject> _root = SceneObject::Create("root");
    // The object in the middle carries no dispatcher, so an event from the leaf has to pass over
    // it to reach the outer one.
    Ref<SceneObject> _leaf = SceneObject::Create("leaf", SceneObject::Create("between", _root));
    Ref<GameEventDispatcher> _outer = _root->AddComponent<GameEventDispatcher>();
    Ref<GameEventDispatcher> _inner = _leaf->AddComponent<GameEventDispatcher>();
    std::shared_ptr<LogLines> _log = LogLines::Start();
    QStringList _heard;
};

TEST_F(GameEvents, ClimbToEnclosingDispatchersUntilStopped) {
    _outer->AddListener("count", this, [this](const GameEvent& event) { _heard << event.Target->Name(); });
    _inner->AddAllEventListener(this, [this] { _heard << "all"; });
    _inner->AddListener<CountEvent>("count", this, [](const CountEvent& event) {
        if (event.Count == 2) {
            event.StopPropagation();
        }
    });

    // Count 1 gives "all" from the inner dispatcher and then "leaf" from the outer one, since
    // Target stays the object where the dispatch began. Count 2 is stopped by the typed listener
    // and adds nothing. Even "all" is missing, though that listener was added first: listeners for
    // the name run before those for all events.
    _inner->Dispatch(CountEvent(1));
    _inner->Dispatch(CountEvent(2));
    EXPECT_THAT(_heard, ElementsAre("all", "leaf"));
}

TEST_F(GameEvents, AHandlerIsKeptOnceAndEndsWithItsOwner) {
    _inner->AddListener("count", this, &GameEvents::OnCount);
    _inner->AddListener("count", this, &GameEvents::OnCount);
    // The owner is a temporary that nothing holds after this statement, so its handler must be
    // skipped by the dispatch below.
    _inner->AddListener("count", New<Object>().Get(), [] { FAIL(); });
    _inner->Dispatch(CountEvent(1));
    _inner->RemoveListener("count", this, &GameEvents::OnCount);
    // The repeated registration was refused, so one removal already took the handler out; this
    // second one finds nothing, which is logged and not thrown.
    _inner->RemoveListener("count", this, &GameEvents::OnCount);
    _inner->Dispatch(CountEvent(2));

    EXPECT_THAT(_heard, ElementsAre("1"));
    EXPECT_TRUE(_log->Text.contains("Handler already registered for GameEvent=count"));
    EXPECT_TRUE(_log->Text.contains("not registered. GameEvent='count' caller='GameEventDispatcherTest.TestBody'"));
}

TEST_F(GameEvents, AFailingHandlerIsLoggedAndADestroyingOneEndsTheDispatch) {
    _inner->AddListener("count", this, [] { throw IOException("disk"); });
    _inner->AddListener("count", this, &GameEvents::OnCount);
    // Destroys the object that carries the running dispatcher. After that neither the next handler
    // on it nor the outer dispatcher may be called, while the exception from the first handler did
    // not keep the second from running.
    _inner->AddListener("count", this, [this] { _leaf->DestroyImmediate(); });
    _inner->AddListener("count", this, [] { FAIL(); });
    _outer->AddListener("count", this, [] { FAIL(); });

    _inner->Dispatch(CountEvent(1));
    EXPECT_THAT(_heard, ElementsAre("1"));
    EXPECT_TRUE(_log->Text.contains("Invoke handler exception for event 'count'|Taleon::IOException: disk"));
}

TEST_F(GameEvents, TheBusDeliversByTopicUntilDisposed) {
    const auto container = _root->AddComponent<IoCContainer>();
    container->RegisterModule(EventBusModule(false));
    const auto publisher = container->Resolve<Publisher<FilterEvent>>();
    const auto subscription = container->Resolve<Subscriber<FilterEvent>>()->Subscribe(
        FilterEvent::STARTED, [this](const FilterEvent& event) { _heard << event.FilterName; });

    publisher->Publish(FilterEvent::STARTED, {"heard"});
    publisher->Publish(FilterEvent::COMPLETED, {"another topic"});
    subscription->Dispose();
    publisher->Publish(FilterEvent::STARTED, {"too late"});

    EXPECT_THAT(_heard, ElementsAre("heard"));
    // A module made with false leaves this event type without a publisher, and resolving one
    // throws instead of giving null.
    EXPECT_THROW(container->Resolve<Publisher<TranslationGptProcessEvent>>(), NullReferenceException);
}

} // namespace
} // namespace Taleon
