/*
 * Runs StoryBootstrap from a script text to a ready engine or an error, first alone and then
 * behind the reading screens. StoryLoading takes a book's parameters from the loader, swaps in its
 * own script and records the tasks, the error and the engine that the events bring. The later
 * fixtures give the server a chapter that cannot be parsed or never waits, open it through
 * ReadingService and follow the reader from the alert back to the chapter dialog.
 */
#include "game/story/bootstrap/StoryBootstrap.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/reading/BookLoaders.h"
#include "game/story/reading/ReadingService.h"
#include "game/support/StoryTest.h"

namespace Taleon {

namespace {

/// Runs the bootstrap by itself, as the editor does.
class StoryLoading : public StoryTest {
protected:
    void SetUp() override {
        StartAtHome();
        Params = Await(New<ReadBookLoader>()->Load(LIGHTHOUSE)).StoryParams;
        Params->IsEditor = true;
    }

    void Load(const QString& script, StoryBootstrap::Options options = {}) {
        Params->Script = script;
        const auto bootstrap = SceneObject::Create("Host")->AddComponent<StoryBootstrap>();
        bootstrap->Init(Params, std::move(options));
        // The handlers are attached before Load, so that nothing raised while it runs is missed.
        bootstrap->OnChangeTask.Subscribe(this, [this](const QString& name) { Tasks.append(name); });
        bootstrap->OnError.Subscribe(this, [this](const QString& message) { Error = message; });
        bootstrap->OnComplete.Subscribe(this, [this](const Ref<StoryEngine>& engine) { Engine = engine; });
        bootstrap->Load();
        // Either outcome ends the wait, so a script that fails does not run into a timeout; the
        // tests tell the two apart by Error and Engine.
        WaitFor("the load", [this] { return Engine || !Error.isEmpty(); });
    }

    Ref<StoryParams> Params;
    Ref<StoryEngine> Engine;
    QStringList Tasks;
    QString Error;
};

TEST_F(StoryLoading, AScanNamesTheBundlesOfEveryBranchAndOfTheSavedScene) {
    StoryState& saved = *Params->BookProgress->StoryState;
    saved.Background = "bAurora";
    saved.Effect = "eRareSnow";
    NameSet bundles;
    Server().ClearRequests();

    // The condition 1 == 2 never holds, yet the names inside it must be found: a scan looks into
    // the branches that are not taken as well. Names are written in mixed case here and come back
    // in lower case as bundles, bCastle as bcastle, while GetBackgrounds keeps the script's
    // spelling.
    Load(R"(*if 1 == 2
    *Background name=bCastle
    *MUSIC mFog
    @bosun Mrrow.
*end
*choice Where?
*backOption bForest
*end
)",
         {.ScanMode = true, .Download = {.OnBundlesCollect = [&](const NameSet& names) { bundles = names; }}});

    for (const char* bundle : {"bcastle", "mfog", "bosun", "bforest", "baurora", "eraresnow", "femaleclothes"}) {
        EXPECT_TRUE(bundles.contains(bundle)) << bundle;
    }
    EXPECT_FALSE(bundles.contains("bferry") || bundles.contains("storyproperties"));
    EXPECT_EQ(Get<StoryContext>()->GetBackgrounds(), QStringList({"bAurora", "bCastle", "bForest"}));
    // Scanning just gathers names; no bundle is fetched.
    EXPECT_EQ(Server().Count("assets/bundles/*"), 0);
}

TEST_F(StoryLoading, APreviewNumbersTheChoicesCollectsNothingAndNeverSaves) {
    Load(R"(*choice Outer
*option A
    *choice Inner
    *option B
    *end
*end
*choice Last
*option C
*end
)");
    QStringList byId(3);
    // Ids follow the order in which the choices open, so Inner, nested in the first option, gets 1
    // and Last gets 2. The list has room for exactly these three.
    Engine->Script()->Walk([&](BaseInstruction& instruction) {
        if (const auto* choice = instruction.As<ChoiceInstruction>()) {
            byId[choice->Id] = choice->Text;
        }
    });
    Get<StoryContext>()->StoryStateService()->MarkDirty();
    // Time passes after the state was marked as changed, so that a save that waits before it is
    // sent would show up in the count below.
    Step(11);

    EXPECT_EQ(byId, QStringList({"Outer", "Inner", "Last"}));
    EXPECT_FALSE(Tasks.contains("GrabAssets"));
    EXPECT_EQ(Tasks.last(), "LoadStoryBundles");
    EXPECT_EQ(Server().Count("progress/update"), 0);
}

TEST_F(StoryLoading, ABrokenScriptIsAnErrorAndNoCompletion) {
    Load("*if\n");

    EXPECT_TRUE(Error.startsWith("script parse failed: "));
    EXPECT_FALSE(Engine);
}

using UnreadableChapter = StoryTest;

TEST_F(UnreadableChapter, SaysThatItCannotBeOpenedAndLeadsBackToItsBook) {
    Allow("story bootstrap failed: script parse failed");
    Server().SetScript(FIRST_CHAPTER, "*if\n");
    StartAtHome();
    Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
    WaitForDialog<Alert>();
    WaitForText(Translate("#chapterUnreadableTitle"));
    // A script that cannot be parsed must not pass for a lost connection.
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>());

    Tap("OkButton");
    WaitForDialog<ChapterSelectDialog>();
    EXPECT_FALSE(HasDialog<Alert>());
}

class LoopingChapter : public StoryTest {
protected:
    /// Opens a chapter of this script, reads the line before its loop if it has one, and goes back from the alert.
    void ExpectTheWayBack(const QString& script, const QString& lineBefore) {
        Allow("endless loop: the script never waits");
        Server().SetScript(FIRST_CHAPTER, script);
        StartAtHome();
        Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
        if (!lineBefore.isEmpty()) {
            EXPECT_EQ(WaitForPrompt(), Prompt::TAP);
            EXPECT_EQ(LineText(), lineBefore);
            Answer();
        }
        WaitForDialog<Alert>();
        WaitForText(Translate("#chapterUnreadableTitle"));
        Shot("LoopingChapter");
        Tap("OkButton");
        WaitForDialog<ChapterSelectDialog>();
        EXPECT_FALSE(HasDialog<Alert>());
    }
};

TEST_F(LoopingChapter, AtItsStartSaysThatItCannotGoOnAndLeadsBackToItsBook) {
    ExpectTheWayBack("*label again\n*goto again\nNever", "");
}

TEST_F(LoopingChapter, AfterALineSaysThatItCannotGoOnAndLeadsBackToItsBook) {
    // The variable changes on each pass, and that does not count as progress: the loop is still
    // recognised although no two rounds leave the same state.
    ExpectTheWayBack("Before the loop\n*label again\n*set $a = $a + 1\n*goto again\nNever", "Before the loop");
}

// Commands that go on at once wait for nobody: a loop of them is as endless as one of jumps alone.
TEST_F(LoopingChapter, OfCommandsThatGoOnAtOnceSaysThatItCannotGoOn) {
    ExpectTheWayBack("*label again\n*vibrStop\n*goto again\nNever", "");
}

} // namespace

} // namespace Taleon
