/*
 * Checks the order in which the pipeline runs its tasks, the events it raises, and how a cancelled
 * or failed task affects the rest. The tasks end only when a test completes their End source,
 * which may happen before or during the run, and the fixture writes the events into one list.
 */
#include "core/bootstrap/BootstrapPipeline.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

/// Notes its name in the context and ends when the test says so.
class HeldTask : public BootstrapTask {
public:
    using BootstrapTask::BootstrapTask;

    Task<> Run(Ref<BootstrapContext> context) override {
        // Tasks of one run get the same set under this key, so the second task's Seen also holds
        // the first one's name.
        Seen = context->GetOrCreate<NameSet>("names");
        Seen->insert(Name());
        return End.GetTask();
    }

    TaskSource<> End;
    Ref<NameSet> Seen;
};

class Bootstrap : public testing::Test {
protected:
    Bootstrap() {
        _pipeline->Add(_first).Add(_second);
        _pipeline->OnFilledPipeline.Subscribe(nullptr, [this](int count) { _heard << QString("of %1").arg(count); });
        _pipeline->OnChangeTask.Subscribe(nullptr, Note("start"));
        _pipeline->OnEndTask.Subscribe(nullptr, Note("end"));
    }

    Action<QString, QString, int> Note(const QString& what) {
        return [this, what](const QString& name, const QString& /*title*/, int index) {
            _heard << QString("%1 %2 %3").arg(what, name).arg(index);
        };
    }

    Ref<BootstrapPipeline> _pipeline = New<BootstrapPipeline>();
    Ref<HeldTask> _first = New<HeldTask>("a");
    Ref<HeldTask> _second = New<HeldTask>("b");
    QStringList _heard;
};

TEST_F(Bootstrap, RunsTasksInTurnAndCountsACancelledOneAsFinished) {
    const Task<> run = _pipeline->Run();
    EXPECT_THAT(_heard, ElementsAre("of 2", "start a 0"));
    // Cancelling without a message counts as finishing: "end a 0" is raised and b starts.
    _first->End.TrySetCanceled();
    _second->End.TrySetResult();

    ASSERT_TRUE(run.IsCompleted());
    EXPECT_THAT(_heard, ElementsAre("of 2", "start a 0", "end a 0", "start b 1", "end b 1"));
    EXPECT_EQ(*_second->Seen, (NameSet{"a", "b"}));
    EXPECT_FALSE(_pipeline->CurrentTask());
}

TEST_F(Bootstrap, StopsAtAFailure) {
    _first->End.TrySetException(IOException("disk"));
    EXPECT_THROW(_pipeline->Run().GetResult(), IOException);
    EXPECT_THAT(_heard, ElementsAre("of 2", "start a 0"));
    // A failed task gets no end event and remains the current one, while a finished run has none.
    EXPECT_EQ(_pipeline->CurrentTask(), _first);
}

TEST_F(Bootstrap, ADeclinedDownloadCancelsTheRun) {
    // With this message the cancellation ends the whole run, and the second task never starts.
    _first->End.TrySetCanceled("Bundle stop loaded");
    EXPECT_TRUE(_pipeline->Run().IsCanceled());
    EXPECT_FALSE(_second->Seen);
}

TEST(BootstrapContext, FindsAValueOnlyUnderItsOwnType) {
    BootstrapContext context;
    const auto task = New<HeldTask>("a");
    context.Put(task).Put("key", task);
    EXPECT_EQ(context.Get<HeldTask>(), task);
    // The lookup wants the exact type: a HeldTask is not found as its base BootstrapTask. Under an
    // explicit key a wrong type throws instead of giving null.
    EXPECT_FALSE(context.Get<BootstrapTask>());
    EXPECT_THROW(context.Get<NameSet>("key"), InvalidCastException);
}

} // namespace
} // namespace Taleon
