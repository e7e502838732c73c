#include "game/base/memory/CheckMemoryService.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/home/HomeScreen.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/model/Progress.h"
#include "game/player/service/KeptProgress.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/dialogs/ConfirmStopDialog.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/scene/StoryView.h"
#include "game/story/screen/LoadingScreen.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Scene.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

namespace {

// The scene, the score and the property are all set before the first line, so a chapter resumed at
// a later line shows them only if they were restored. The line inside the condition serves as a
// probe of $Score: with 7 it is read after "Three.", with anything else "Five." would follow at
// once.
constexpr auto EVENTFUL_CHAPTER = R"(*music name=mKeeper
*background name=bHarbourDusk pan=70
*set $Score = 7
*heroClothes name=Ember
*propUp name=courage value=2
*zoom posX=20 posY=10 scale=35 time=200
@author One.
@hero Two.
@elias Three.
*if $Score == 7
    @author The score was kept.
*end
@author Five.
)";

class ChapterSaving : public StoryTest {
protected:
    /// What a reader would notice of the scene.
    static QString DescribeScene() {
        // The background is used without a null check, so call this only while the chapter shows
        // one.
        const auto view = Find("pfStoryView")->GetComponent<StoryView>();
        const Ref<SceneObject> background = view->BackgroundPanel()->GetBackground();
        // The music is read from the second audio source; a source without a clip is told as
        // "silence", so lost music changes the description instead of breaking it.
        const Ref<AudioClip> music = Get<AudioManager>()->Sources().at(1)->Clip();
        return QStringList{LineText(), State()->Background, QString::number(background->WorldScale().X, 'f', 2),
                           music ? music->Name() : "silence",
                           Get<StoryContext>()->CharacterService()->GetWornPresetNames("hero").join('+')}
            .join(" | ");
    }

    // This is the step in the last update that was sent, whether or not the server accepted it.
    // What the server holds has to be asked for separately, as the ServerChapter helpers do.
    int SavedStep() { return Server().Last("progress/update").Param("step").toInt(); }

    // Only makes the request and does not wait for the chapter, so that a test can meet the
    // dialogs and failures that come up during loading.
    void StartLoading() { Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT); }

    // The game is quit before its data directory is emptied, and started again only after the
    // directory exists anew. The server is left as it is, so whatever the reader finds afterwards
    // came from there.
    void MoveToAnotherDevice() {
        Quit();
        QDir(DataDir()).removeRecursively();
        QDir().mkpath(DataDir());
        StartAtHome();
    }
};

TEST_F(ChapterSaving, LeavingAndComingBackRestoresTheSceneOnAnyDevice) {
    PlayScript(EVENTFUL_CHAPTER);
    ReadUntil("Three");
    Step(3);
    const QString scene = DescribeScene();
    // Without this check two equally bare scenes would compare as equal and the test would pass
    // with nothing restored.
    ASSERT_TRUE(scene.contains("mKeeper") && scene.contains("Ember")) << scene.toStdString();
    LeaveChapter();
    WaitForScreen<HomeScreen>();
    CloseDialogs();

    // On this first return the device still has its own files; the second one, after the move, has
    // to manage with the server's state alone.
    OpenChapter();
    Step(3);
    EXPECT_EQ(DescribeScene(), scene);

    MoveToAnotherDevice();
    OpenChapter();
    Step(3);
    EXPECT_EQ(DescribeScene(), scene);
    // The chapter resumes at "Three.", past the command that set the score, so this line appears
    // only if $Score came back as 7.
    EXPECT_EQ(ReadLines(1), QStringList{"The score was kept."});
    ReadToEnd();
    // The property rose by 2 before the first line, in the first of three openings, so a tally
    // begun at the last opening would not show it.
    EXPECT_TRUE(Shows("+2")) << "the change is that of the whole chapter";
}

TEST_F(ChapterSaving, TheServerIsNeverMoreThanTenSecondsBehind) {
    PlayScript(EVENTFUL_CHAPTER);
    for (int line = 0; line < 3; ++line) {
        ReadOn();
        Step(10);
        EXPECT_EQ(SavedStep(), Controller()->LastStepFromStory());
    }
    // With nothing read, 25 seconds cover two further saving periods, and still no update may go
    // out: time alone does not cause a save, a change does.
    Server().ClearRequests();
    Step(25);
    EXPECT_EQ(Server().Count("progress/update"), 0);
}

TEST_F(ChapterSaving, AnOpenChatIsNotSavedAndStartsAgain) {
    PlayScript(R"(@author Before
*phone title="Elias"
@elias First
@hero Second
@elias Third
*phoneEnd
@author After
)");
    ReadLines(3);
    // Twelve seconds is longer than the saving period, so a save has had its chance while the chat
    // is open with three bubbles.
    Step(12);
    ASSERT_EQ(TextOf("SmsContainer"), "First\nSecond\nThird");

    MoveToAnotherDevice();
    OpenChapter();
    Step(1);
    // One bubble instead of three: the chat is played from its beginning, not continued after
    // "Third".
    EXPECT_EQ(TextOf("SmsContainer"), "First");
}

TEST_F(ChapterSaving, ASaveThatFailedIsSentAgain) {
    Allow("UpdateChapterProgress");
    Allow("progress/update");
    PlayScript(EVENTFUL_CHAPTER);
    // Lets the save that belongs to opening the chapter go out first, so that the two requests
    // counted below both stem from the line read after it.
    Step(10);
    Server().ClearRequests();
    // Just one answer fails, so the repeated request succeeds and the count stops at two: the
    // failed one and its repeat.
    Server().Fail("progress/update", 501, 1);
    ReadOn();
    Step(21);

    EXPECT_EQ(Server().Count("progress/update"), 2);
    EXPECT_EQ(Server().Last("progress/update").Code, 0);
}

// A server too busy for the state is asked again while the request's retries last, and again after the wait, and the
// reader hears of it only when it keeps failing; one that never takes a state this large is not asked again once the
// retries are spent, and the reader hears at once. The state is kept.
TEST_F(ChapterSaving, AStateTheServerCannotTakeIsKeptAndSentAgainAndTheReaderIsToldWhenItKeepsFailing) {
    Allow("UpdateChapterProgress");
    Allow("progress/update");
    PlayScript(EVENTFUL_CHAPTER);
    Step(10);
    Server().ClearRequests();
    // One save is a first request plus its retries, and the reader is told after a set number of
    // refused saves. With 2 retries and 3 saves, for example, that makes 3 requests a save and 9
    // refusals in all.
    const int sendsPerSave = 1 + ProgressEndpoint::RETRY_COUNT;
    const int refusals = sendsPerSave * StoryStateService::REFUSED_SAVES_TOLD;
    Server().FailHttp("progress/update", 503, refusals);
    ReadOn();
    const int step = Controller()->LastStepFromStory();
    // A request is logged before it has its answer, with status 0 until then. Counting alone would
    // therefore run ahead of the game, so every logged request must have been answered too.
    const auto answered = [&](int count) {
        const auto requests = Server().Requests("progress/update");
        return int(requests.size()) >= count &&
               std::ranges::all_of(requests, [](const StandIn::LoggedRequest& r) { return r.Status != 0; });
    };
    // Stops one whole save short of the limit: in the example of 9 refusals, after the sixth. The
    // message must not be up yet at that point.
    WaitFor("two refused saves", [&] { return answered(refusals - sendsPerSave); });
    EXPECT_FALSE(Shows(Translate("#progressServerBusyMessage"))) << "told before the state kept failing";
    WaitForText(Translate("#progressServerBusyMessage"));
    // The message belongs to the last refusal itself; a higher count would mean that the game had
    // sent again before telling the reader.
    EXPECT_EQ(Server().Count("progress/update"), refusals);
    Step(1);
    Shot("ProgressServerBusy");
    CloseDialogs();
    // The refusals are used up by now, so the next attempt is accepted. It must carry the step
    // read before the trouble began, which shows that the state was kept through all of it.
    WaitFor("the state sent again", [&] { return Server().Last("progress/update").Status == 200; });
    EXPECT_EQ(SavedStep(), step);

    Server().ClearRequests();
    // Only one refusal is set, so a second attempt would be accepted and go unnoticed by its
    // status. That is why the number of requests is checked below.
    Server().FailHttp("progress/update", 413, 1);
    ReadOn();
    WaitForText(Translate("#progressTooLargeMessage"));
    Step(3);
    EXPECT_EQ(Server().Count("progress/update"), 1) << "a state too large was sent again";
    Step(1);
    Shot("ProgressTooLarge");
}

// The property rises between "Two." and "Three.", so a save made at "Two." knows no courage and
// one made at "Four." has 3. The tests tell by that number whose state the server holds.
constexpr auto PLAIN_CHAPTER = R"(@author One.
@author Two.
*propUp name=courage value=3
@author Three.
@author Four.
@author Five.
)";

/// What becomes of a chapter read on while the server is away.
enum class Away { CLOSED, KILLED, SERVER_BACK_WHILE_READING, ANOTHER_DEVICE_READ_ON };
// The suite below takes its cases from EnumValues and their names from EnumName, so a value added
// to the enum has to be added to this list as well.
ENUM_TABLE(Away, CLOSED, KILLED, SERVER_BACK_WHILE_READING, ANOTHER_DEVICE_READ_ON)

class ReadingWhileAway : public ChapterSaving, public testing::WithParamInterface<Away> {
protected:
    // Asks the server directly, past the game, for what it has stored. A chapter absent from the
    // answer gives null.
    StandIn::Json ServerChapter() {
        const StandIn::Json progress = Server().Call("progress/getProgress");
        for (const StandIn::Json& chapter : progress.at("chapters")) {
            if (chapter.at("chapterId") == FIRST_CHAPTER) {
                return chapter;
            }
        }
        return nullptr;
    }
    int ServerCourage() {
        // A state without properties and one without this property both count as 0, so the "{}"
        // that the other device writes can be read without a special case.
        const StandIn::Json state =
            Server().Call("progress/getBookProgress", {{"bookId", LIGHTHOUSE}}).at("storyState");
        return state.contains("properties") ? state.at("properties").value("courage", 0) : 0;
    }
};

TEST_P(ReadingWhileAway, IsKeptOnTheDeviceAndSentWhenTheServerAnswersUnlessAnotherDeviceReadOn) {
    for (const char* record : {"UpdateChapterProgress", "progress/", "Connection refused", "Connection error"}) {
        Allow(record);
    }
    PlayScript(PLAIN_CHAPTER);
    ReadUntil("Two.");
    // Eleven seconds let "Two." be saved before the server stops. The two lines read after that
    // exist on the device alone, which sets keptStep apart from savedStep.
    Step(11);
    const int savedStep = SavedStep();
    Server().Stop();
    ReadOn();
    ReadOn();
    ASSERT_EQ(LineText(), "Four.");
    const int keptStep = Controller()->LastStepFromStory();
    WaitFor("KeptOnDeviceNote");
    Shot("KeptOnDevice");
    // The game menu covers the note while it is open.
    Tap("MenuButton");
    Step(1);
    Shot("KeptOnDeviceUnderTheMenu");
    // The note is still in the scene under the menu, so its absence cannot be the test. It counts
    // as seen only if it is both visible and not fully transparent.
    EXPECT_FALSE(Find("KeptOnDeviceNote")->View().Read<bool>("visible") &&
                 Find("KeptOnDeviceNote")->View().Read<double>("opacity") > 0);
    Tap("MenuButton");
    Step(1);

    if (GetParam() == Away::SERVER_BACK_WHILE_READING) {
        Server().Start();
        // The game goes on running here, so the kept progress must be sent without a restart; the
        // note's going is the sign that this has happened.
        WaitFor("the note to go", [] { return !Find("KeptOnDeviceNote"); }, 30);
        EXPECT_EQ(ServerChapter().at("currentStep"), keptStep);
        EXPECT_EQ(ServerCourage(), 3);
        Quit();
        EXPECT_TRUE(KeptProgress::OfPlayer(Server().Player().at("id")).empty());
        return;
    }
    // This case goes without Quit(), so the progress must already be on the device when the scene
    // closes and cannot depend on a last write on the way out.
    if (GetParam() == Away::KILLED) {
        Scene::Close();
        Scene::Open();
    } else {
        Quit();
    }
    Server().Start();
    // The other device's step is written before the game launches, so the server is already one
    // step ahead when the kept progress comes up for sending. Its empty state has no courage: a 3
    // afterwards would mean that the kept state had been written over it.
    if (GetParam() == Away::ANOTHER_DEVICE_READ_ON) {
        Server().Call("progress/update",
                      {{"bookId", LIGHTHOUSE}, {"chapterId", FIRST_CHAPTER}, {"step", keptStep + 1}, {"state", "{}"}});
    }
    Launch();
    WaitForStartUp();
    if (GetParam() == Away::ANOTHER_DEVICE_READ_ON) {
        EXPECT_EQ(ServerChapter().at("currentStep"), keptStep + 1) << "the other device's progress stands";
        EXPECT_EQ(ServerCourage(), 0);
        return;
    }
    EXPECT_EQ(ServerChapter().at("currentStep"), keptStep) << "it was " << savedStep << " before the server went away";
    EXPECT_EQ(ServerCourage(), 3);
    CloseDialogs();
    OpenChapter();
    EXPECT_EQ(LineText(), "Four.");
    EXPECT_FALSE(Find("KeptOnDeviceNote"));
}

// The names given here become part of the test names, so they must be unique and made of letters,
// digits and underscores only, which the enumerators are.
INSTANTIATE_TEST_SUITE_P(, ReadingWhileAway, testing::ValuesIn(EnumValues<Away>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

TEST_F(ChapterSaving, ASaveWhileLoadingKeepsTheStepAndADeclinedDownloadEndsTheSaving) {
    PlayScript(EVENTFUL_CHAPTER);
    ReadUntil("Three");
    const int step = Controller()->LastStepFromStory();
    Server().SetConfig("downloadConfirm", "true");
    // The new background comes after the old last line, so it gives the chapter something to
    // download without shifting the steps before it. The step saved earlier still means the same
    // line.
    Server().SetScript(FIRST_CHAPTER, EVENTFUL_CHAPTER + QString("*background name=bCastle\n"));
    Relaunch();
    CloseDialogs();
    StartLoading();
    WaitFor("pfDownloadConfirmDialog");
    // A state without changes is not sent, so it is marked as changed to bring on a save while the
    // dialog holds up the loading. That save must repeat the old step, not one of a chapter that
    // has not begun to play.
    Get<StoryContext>()->StoryStateService()->MarkDirty();
    Server().ClearRequests();
    Step(11);
    EXPECT_EQ(SavedStep(), step);

    Tap("pfDownloadConfirmDialog/noButton");
    WaitForScreen<HomeScreen>();
    EXPECT_FALSE(Get<StoryContext>()->StoryStateService());
}

TEST_F(ChapterSaving, TooLittleRoomForAChapterSaysHowMuchIsMissingAndGoesBackToTheBook) {
    // Others write to the disk too, so the figure is large and the check loose.
    constexpr float MISSING = 50000;
    Allow("not enouth memory");
    Server().SetScript(FIRST_CHAPTER, "*background name=bCastle\n@author Far away.\n");
    StartAtHome();
    CloseDialogs();
    // The demand is set from the space free at this moment: with 120000 MB free it becomes 170000,
    // and the alert should name about 50000. The relaunch follows so that the game starts with the
    // new figure.
    Server().SetConfig("minFreeSpace", QString::number(int(CheckMemoryService::GetFreeSpaceInMb() + MISSING)));
    Relaunch();
    CloseDialogs();
    Server().ClearRequests();

    StartLoading();
    WaitForDialog<Alert>();
    EXPECT_NEAR(NumberIn(TextOf("MessageText")), MISSING, 2000);
    Tap("OkButton");
    WaitForScreen<HomeScreen>();
    WaitForDialog<ChapterSelectDialog>();
    EXPECT_EQ(Server().Count("assets/bundles/*/bcastle*"), 0) << "nothing was downloaded";
    EXPECT_FALSE(Get<StoryContext>()->StoryStateService());
}

TEST_F(ChapterSaving, AFailedLoadCanBeRetriedAtEitherStage) {
    Allow("bootstrap failed");
    Allow("Bootstrap error");
    Allow("script");
    Server().SetScript(FIRST_CHAPTER, EVENTFUL_CHAPTER);
    StartAtHome();
    // The two faults lie at different stages: the script request fails once and then works, while
    // the damaged assets stay until Heal(). The first retry therefore gets past the script and
    // fails at the assets.
    Server().Fail("scripts/getScriptByDraft", 501, 1);
    Server().Garbage("assets/bundles/*.xml");
    Server().Garbage("assets/meta/*");
    StartLoading();
    WaitFor("pfLoadingScreenViewPanel");
    Shot("chapter-loading");

    WaitForDialog<ConnectErrorDialog>();
    EXPECT_EQ(TextOf("pfConnectErrorDialog/TitleText"), Translate("#serverErrorTitle")) << "the server answered";
    Tap("RetryButton");
    // The first dialog must be gone before the second failure is awaited, or the wait would be met
    // by the old one.
    WaitUntilClosed<ConnectErrorDialog>();
    WaitFor("the second failure", &HasDialog<ConnectErrorDialog>, 120);
    EXPECT_FALSE(Get<StoryContext>()->StoryStateService());
    Server().Heal();
    Tap("RetryButton");

    WaitForScreen<StoryScreen>();
    WaitForPrompt();
    EXPECT_EQ(LineText(), "One.");
    // Three loads were tried but this call was made twice, so one of them went without it.
    EXPECT_EQ(Server().Count("progress/read"), 2);
}

// The question names what the server did, and tells that the progress waits on the device.
TEST_F(ChapterSaving, LeavingWhileOfflineAsksFirstAndStayingSwallowsOneTap) {
    Allow("Out of order");
    Allow("Connection closed");
    PlayScript(EVENTFUL_CHAPTER);
    // Each case pairs a fault with the title it must lead to: a busy server, one that refuses the
    // connection, and one that answers with an error.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { Server().FailHttp("progress/*", 503); }, "#serverBusyTitle"},
        {[this] { Server().Refuse("progress/*"); }, "#connectionErrorTitle"},
        {[this] { Server().FailHttp("progress/*"); }, "#serverErrorTitle"},
    };
    for (const auto& [fault, title] : cases) {
        SCOPED_TRACE(title.toStdString());
        fault();
        // Saves at once, so that the fault is met without waiting for the ten seconds.
        Controller()->SaveProgress();
        WaitFor("NetworkErrorPanel");
        TapMenuEntry("HomeButton");
        WaitForDialog<ConfirmStopDialog>();
        Step(0.5);
        Shot("confirm-stop-" + title.mid(1));
        EXPECT_EQ(TextOf("pfConfirmStopDialog/TitleText"), Translate(title));
        EXPECT_EQ(TextOf("pfConfirmStopDialog/MessageText"), Translate("#confirmStopKeptMessage"));
        Tap("pfConfirmStopDialog/CancelButton");
        WaitUntilClosed<ConfirmStopDialog>();
        Server().Heal();
        // The sign of this case has to disappear first; otherwise the next case would find it
        // still there and go on before its own fault had shown.
        WaitFor("the sign to go", [] { return !Find("NetworkErrorPanel"); }, 60);
    }
    // The reader is on "One." throughout. The first tap after staying is swallowed and leaves that
    // line standing, so two readings give "One." and "Two." instead of "Two." and "Three.". Three
    // stays still cost one tap, not three.
    EXPECT_EQ(ReadLines(2), QStringList({"One.", "Two."}));
}

// "Reconnecting…" only while the server cannot be reached: a server that answers is busy, or in trouble.
TEST_F(ChapterSaving, TheSignOfResendingNamesWhy) {
    Allow("Out of order");
    Allow("Connection closed");
    PlayScript(EVENTFUL_CHAPTER);
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { Server().Refuse("progress/*"); }, "#reconnecting"},
        {[this] { Server().FailHttp("progress/*", 503); }, "#serverBusyRetrying"},
        {[this] { Server().FailHttp("progress/*", 500); }, "#serverFailingRetrying"},
    };
    for (const auto& [fault, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        fault();
        Controller()->SaveProgress();
        WaitFor("NetworkErrorPanel");
        EXPECT_EQ(TextOf("NetworkErrorPanel/RetryMessage"), Translate(message));
        Shot("retrying-" + message.mid(1));
        // Healing and waiting between the cases keeps the next one from reading the message of the
        // fault before it.
        Server().Heal();
        WaitFor("the sign to go", [] { return !Find("NetworkErrorPanel"); }, 60);
    }
}

// Both options lead back to the same two closing lines, so the end is reached whichever one is
// answered.
constexpr auto CHOOSING_CHAPTER = R"(@author One.
@author Two.
*choice Which way?
*option The cliff path
    @author Up the cliff.
*option The beach
    @author Along the beach.
*end
@author Three.
@author The end.
)";

/// What sends this device's reading: an answer, the ten seconds' save, leaving by the menu, the chapter's last line.
enum class SaveTrigger { CHOICE, TEN_SECONDS, LEAVING, FINISH };
ENUM_TABLE(SaveTrigger, CHOICE, TEN_SECONDS, LEAVING, FINISH)

/// How far another device of the account has read since this one last saved.
enum class OtherDevice { NONE, FURTHER_IN_THE_CHAPTER, INTO_THE_NEXT_CHAPTER };
// The first two values are combined with every trigger; the last has a suite of its own with only
// the triggers that fit it.
ENUM_TABLE(OtherDevice, NONE, FURTHER_IN_THE_CHAPTER, INTO_THE_NEXT_CHAPTER)

/// Two devices online on one account: this one reads on, unaware of the other.
class TwoDevices : public ChapterSaving, public testing::WithParamInterface<std::tuple<SaveTrigger, OtherDevice>> {
protected:
    static constexpr int OTHERS_STEP = 5;

    StandIn::Json ServerChapter(int chapterId) {
        const StandIn::Json progress = Server().Call("progress/getProgress");
        for (const StandIn::Json& chapter : progress.at("chapters")) {
            if (chapter.at("chapterId") == chapterId) {
                return chapter;
            }
        }
        return nullptr;
    }
    StandIn::Json ServerState() {
        return Server().Call("progress/getBookProgress", {{"bookId", LIGHTHOUSE}}).at("storyState");
    }

    /// The other device opens the book and reads on, as the game does, with a choice that this one never made.
    void ReadOnElsewhere(OtherDevice how) {
        Server().Call("progress/read", {{"bookId", LIGHTHOUSE}});
        int chapterId = FIRST_CHAPTER;
        // To get into the next chapter the first is finished and the book read again, in that
        // order; only then does the update below name the following chapter.
        if (how == OtherDevice::INTO_THE_NEXT_CHAPTER) {
            Server().Call("progress/finish",
                          {{"bookId", LIGHTHOUSE}, {"chapterId", FIRST_CHAPTER}, {"state", R"({"choices": {}})"}});
            Server().Call("progress/read", {{"bookId", LIGHTHOUSE}});
            chapterId = FIRST_CHAPTER + 1;
        }
        // The choice "door" occurs nowhere in CHOOSING_CHAPTER, so it marks the state as the other
        // device's: a save of this device's state in its place would lose it.
        Server().Call("progress/update", {{"bookId", LIGHTHOUSE},
                                          {"chapterId", chapterId},
                                          {"step", OTHERS_STEP},
                                          {"state", R"({"choices": {"door": "1"}})"}});
    }
};

// Joins both parameters, as in LEAVING_NONE, which keeps each combination's name distinct within
// its suite.
std::string TwoDevicesName(const testing::TestParamInfo<std::tuple<SaveTrigger, OtherDevice>>& test) {
    return (EnumName(std::get<0>(test.param)) + "_" + EnumName(std::get<1>(test.param))).toStdString();
}

// Whatever sends it, a save of this device goes only where the server stands where this device last left it. Where
// another device has read on meanwhile, in the chapter or beyond it, the other's reading stands: nothing of this run is
// written over it, the reader is told once and led to the book's page, at the other's chapter. Alone, every save goes.
TEST_P(TwoDevices, ASaveLeavesTheOtherDevicesReadingStanding) {
    const auto [trigger, other] = GetParam();
    PlayScript(CHOOSING_CHAPTER);
    // Each trigger needs its own place to start from: an answer needs the open question, finishing
    // needs the last line, and the other two only need a line with more to follow.
    ReadUntil(trigger == SaveTrigger::CHOICE ? "Which way?" : trigger == SaveTrigger::FINISH ? "The end." : "Two.");
    // Lets the save go out, so that server and device agree on the step before the other device
    // reads on. The check after it makes sure of this starting point.
    Step(11);
    ASSERT_EQ(SavedStep(), Controller()->LastStepFromStory());
    if (other != OtherDevice::NONE) {
        ReadOnElsewhere(other);
    }
    // Cleared after the preparations, so that the counts below cover only what the trigger brings
    // about.
    Server().ClearRequests();

    // This is the step the server should hold at the end when no other device is involved. For an
    // answer and for leaving it is the one from before the tap; the timed save reads a line
    // further and takes it again.
    int step = Controller()->LastStepFromStory();
    switch (trigger) {
    case SaveTrigger::CHOICE: Answer(); break;
    case SaveTrigger::TEN_SECONDS:
        ReadOn();
        step = Controller()->LastStepFromStory();
        Step(11);
        break;
    case SaveTrigger::LEAVING: TapMenuEntry("HomeButton"); break;
    case SaveTrigger::FINISH: TapScenery(); break;
    }

    if (other == OtherDevice::NONE) {
        if (trigger == SaveTrigger::FINISH) {
            WaitForDialog<CongratulationDialog>();
            EXPECT_EQ(ServerChapter(FIRST_CHAPTER).at("status"), ChapterProgress::FINISHED);
        } else if (trigger == SaveTrigger::LEAVING) {
            WaitForScreen<HomeScreen>();
            EXPECT_EQ(ServerChapter(FIRST_CHAPTER).at("currentStep"), step);
        } else {
            WaitFor("the save", [&] { return Server().Last("progress/update").Status == 200; });
            EXPECT_EQ(ServerChapter(FIRST_CHAPTER).at("currentStep"), step);
        }
        EXPECT_FALSE(Shows(Translate("#progressReadOnElsewhereMessage")));
        return;
    }

    WaitForText(Translate("#progressReadOnElsewhereMessage"), 30);
    Step(1);
    Shot("read-on-elsewhere-" + EnumName(trigger).toLower());
    const int othersChapter = other == OtherDevice::INTO_THE_NEXT_CHAPTER ? FIRST_CHAPTER + 1 : FIRST_CHAPTER;
    // Checks the other's step and choice, and also that no write was sent at all, since a write
    // that the server turned down would leave the first two intact.
    const auto othersReadingStands = [&] {
        EXPECT_EQ(ServerChapter(othersChapter).at("currentStep"), OTHERS_STEP);
        EXPECT_EQ(ServerState().at("choices").value("door", ""), "1");
        for (const char* write : {"progress/update", "progress/stop", "progress/finish"}) {
            EXPECT_EQ(Server().Count(write), 0) << write << " wrote over the other device's reading";
        }
    };
    othersReadingStands();
    Tap("pfAlert/OkButton");
    EXPECT_EQ(WaitForDialog<ChapterSelectDialog>()->Chapter()->Id, othersChapter);
    EXPECT_FALSE(Shows(Translate("#progressReadOnElsewhereMessage"))) << "told twice";
    // Checked a second time because closing the message and leaving for the book's page is another
    // moment at which this device could save.
    othersReadingStands();
}

// Four triggers with two situations make eight tests. The suite after it has a prefix of its own,
// which keeps the two sets of names apart.
INSTANTIATE_TEST_SUITE_P(, TwoDevices,
                         testing::Combine(testing::ValuesIn(EnumValues<SaveTrigger>()),
                                          testing::Values(OtherDevice::NONE, OtherDevice::FURTHER_IN_THE_CHAPTER)),
                         TwoDevicesName);

// The other device has finished the chapter and read into the next: a save or a stop of this one, which would write its
// step into the other's chapter, leaves it standing too.
INSTANTIATE_TEST_SUITE_P(NextChapter, TwoDevices,
                         testing::Combine(testing::Values(SaveTrigger::TEN_SECONDS, SaveTrigger::LEAVING),
                                          testing::Values(OtherDevice::INTO_THE_NEXT_CHAPTER)),
                         TwoDevicesName);

TEST_F(ChapterSaving, AReaderWithoutAServerStillGetsHome) {
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    StartAtHome();
    OpenChapter();
    // The server stops only once the chapter is open, so loading succeeds and just the leaving has
    // to do without it.
    Server().Stop();
    Allow("Connection refused");

    Controller()->TryStopChapter();

    // Nothing is tapped here, so the reader must get home without answering anything. The long
    // limit leaves time for the requests to fail first.
    WaitFor("the home screen", &IsScreen<HomeScreen>, 60);
}

} // namespace

} // namespace Taleon
