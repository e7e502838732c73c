/*
 * Checks how the UI service makes elements from templates: singly, as a collection, or as bare
 * copies with no controller. SlowTile's template arrives in a later frame, so the tests read the
 * state between the request and the wait to tell a pending load from a cached one. The fixture
 * records the service's events from its constructor on, so a test can compare their whole
 * sequence.
 */
#include "support/ui/UiTest.h"
#include "ui/Samples.h"

namespace Taleon {

namespace {

// Names no template, so creating it throws at the call itself, with no task to await.
class Untemplated : public Component {
public:
    static void Describe(Describer<Untemplated>&) {}
};

// Names a template that cannot be found; the failure comes out when the task is awaited.
class Lost : public Component {
public:
    static void Describe(Describer<Lost>& d) { d.Template("UI/pfNowhere@embededsync"); }
};

class UIServiceTest : public UiTest {
protected:
    UIServiceTest() {
        Ui()->AddAllEventListener(this, [this](const GameEvent& event) { Events += event.Name; });
    }

    const Ref<SceneObject> Box = SceneObject::Create("Box");
    QStringList Events;
};

TEST_F(UIServiceTest, ACollectionWaitsForOneLoadAndLaterElementsComeFromTheCacheAtOnce) {
    QStringList made;
    // Each item passes through the converters on its own: item 2 is named Tile2, starts with 2 *
    // 10 = 20 and is reported at index 1.
    const Task<> all = Ui()->CreateAsync(
        UiCollectionModel::Create<SlowTile>(std::vector{1, 2, 3})
            .Container(Box)
            .ControllerParamConverter<int>([](int item) { return InitParametersFor<SlowTile>(item * 10); })
            .Name<int>([](int item) { return "Tile" + QString::number(item); })
            .LoadItemCallback<SlowTile, int>([&](const Ref<SlowTile>& tile, int index, int) {
                made += QString("%1 %2 %3").arg(index).arg(tile->Owner()->Name(), tile->Caption->Text());
            })
            .LoadAllCallback([&] { made += "all"; }));
    EXPECT_TRUE(Ui()->Loading());
    Await(all);
    EXPECT_EQ(made, QStringList({"0 Tile1 10", "1 Tile2 20", "2 Tile3 30", "all"}));
    EXPECT_FALSE(Ui()->Loading());
    EXPECT_EQ(Events.count(UILoadEvent::LOADING_STARTED), Events.count(UILoadEvent::LOADING_FINISHED));

    // The template is cached by now, so the task is complete on return. After the flush below, a
    // like call has to wait again.
    EXPECT_TRUE(Ui()->CreateAsync<SlowTile>(Box, 4).IsCompleted());
    EXPECT_EQ(Box->GetChild(3)->Name(), "pfTestTile");
    Ui()->FlushCache();
    EXPECT_FALSE(Ui()->CreateAsync<SlowTile>(ContainerType::SAFE_AREA, 5).IsCompleted());
    WaitFor("SafeAreaContainer/pfTestTile");
}

TEST_F(UIServiceTest, AnElementWhoseContainerWentIsCanceled) {
    const auto tile = Ui()->CreateAsync<SlowTile>(Box, 1);
    // The container goes before a frame passes, while the template is still on its way. The start
    // and finish events pair up all the same.
    Box->DestroyImmediate();
    EXPECT_THROW(Await(tile), UICreateCanceledException);
    Step();
    EXPECT_FALSE(Find("pfTestTile"));
    EXPECT_EQ(Events, QStringList({"uiLoadStarted", "uiLoadFinished"}));
}

TEST_F(UIServiceTest, AMissingTemplateFailsAControllerAndGivesNoBareObject) {
    EXPECT_THROW(Ui()->Create(UiModel::Create<Untemplated>()), ArgumentException);
    EXPECT_THROW(Await(Ui()->CreateAsync<Lost>(Box)), NullReferenceException);
    // Without a controller, a missing template gives a null Ref instead of an exception.
    EXPECT_FALSE(Await(Ui()->CreateWithoutControllerAsync("UI/pfNowhere@embeded")));
    EXPECT_FALSE(Ui()->Loading());
}

TEST_F(UIServiceTest, MakesBareCopiesForAList) {
    QStringList calls;
    const auto configure = [&](const Ref<SceneObject>& copy, const ItemData<QString>& item) {
        calls += copy->Name() + QString::number(item.Index) + item.Param;
    };
    // With no items the final callback still runs, and configure does not.
    Ui()->CreateCollectionWithoutController<QString>("pfTestTile@embeded", {}, configure, [&] { calls += "none"; });
    Ui()->CreateCollectionWithoutController<QString>("pfTestTile@embeded", {"a", "b"}, configure,
                                                     [&] { calls += "all"; });
    Step(0.1);
    EXPECT_EQ(calls, QStringList({"none", "pfTestTile0a", "pfTestTile1b", "all"}));
}

TEST_F(UIServiceTest, AModelTakesEachSettingOnce) {
    // A container object and a container type fill one setting, so each refuses the other,
    // whichever comes first.
    EXPECT_THROW(UiModel::Create<Lost>().Container(Box).Container(ContainerType::WORLD), InvalidOperationException);
    EXPECT_THROW(UiModel::Create<Lost>().Container(ContainerType::WORLD).Container(Box), InvalidOperationException);
    EXPECT_THROW(UiModel::Create<Lost>().Name("").Name("Again"), InvalidOperationException);
    EXPECT_THROW(UiCollectionModel::Create<Lost>(QStringList()).Container(nullptr), NullReferenceException);
}

} // namespace

} // namespace Taleon
