#include "core/api/ApiException.h"
#include "core/settings/SettingsData.h"
#include "game/books/service/BookService.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/catalog/ui/page/StoryPropertyItem.h"
#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/WaitDialog.h"
#include "game/home/HomeScreen.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/service/KeptProgress.h"
#include "game/player/service/KeptStore.h"
#include "game/player/service/ProgressService.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/dialogs/ConfirmStopDialog.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/KeptAwardService.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/LoadingScreen.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "support/FullDisk.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace Taleon {

namespace {

constexpr auto PLAIN_CHAPTER = R"(@author One.
@author Two.
*propUp name=courage value=3
@author Three.
@author Four.
@author Five.
)";

/// The device's reading in a chapter that the server holds at "Two." and the device at "Four.".
class KeptReading : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        for (const char* record : {"UpdateChapterProgress", "progress/", "Connection refused", "Connection error",
                                   "KeptStore", "UpdateChapterProgress"}) {
            Allow(record);
        }
    }

    /// Read while the server is there.
    int PlayerId() {
        if (_playerId == 0) {
            _playerId = Server().Player().at("id");
        }
        return _playerId;
    }
    QString KeptFile() {
        return DataDir() + "/" + KeptStore::FOLDER + "/" + QString::number(PlayerId()) + "/progress-" +
               QString::number(LIGHTHOUSE) + ".json";
    }

    /// Reads to "Two.", which the server stores; gives its step.
    int ReadToTheSavedLine() {
        PlayScript(PLAIN_CHAPTER);
        ReadUntil("Two.");
        Step(11);
        PlayerId();
        return ServerStep();
    }

    /// Reads on to "Four." without the server, which stores "Two."; gives the server's step.
    int ReadOnWhileTheServerIsAway() {
        const int savedStep = ReadToTheSavedLine();
        Server().Stop();
        ReadOn();
        ReadOn();
        WaitFor("KeptOnDeviceNote");
        return savedStep;
    }

    /// Reads on without the server, then starts again at home with a server that holds every save: the kept save's
    /// sending hangs. Gives the reader's step.
    int StartWhileTheKeptSaveHangs() {
        ReadOnWhileTheServerIsAway();
        const int readersStep = Controller()->LastStepFromStory();
        Quit();
        Server().Start();
        Server().Hang("progress/update");
        Launch();
        WaitForStartUp();
        WaitFor("home", &IsScreen<HomeScreen>);
        return readersStep;
    }

    bool HasKept() { return !KeptProgress::OfPlayer(PlayerId()).empty(); }
    static QString BookTitle(int bookId) { return Get<BookService>()->GetBook(bookId)->Title; }

    int ServerStep() { return ServerChapter().value("currentStep", 0); }
    int ServerStatus() { return ServerChapter().value("status", int(ChapterProgress::NEW)); }
    StandIn::Json ServerChapter() {
        const StandIn::Json progress = Server().Call("progress/getProgress");
        for (const StandIn::Json& chapter : progress.at("chapters")) {
            if (chapter.at("chapterId") == FIRST_CHAPTER) {
                return chapter;
            }
        }
        return StandIn::Json::object();
    }

private:
    int _playerId = 0;
};

/// How a file of the kept store is found at the next start.
enum class Found { GARBLED, CUT_SHORT, TOO_LARGE };
ENUM_TABLE(Found, GARBLED, CUT_SHORT, TOO_LARGE)

class DamagedKeptFile : public KeptReading, public testing::WithParamInterface<Found> {};

} // namespace

// A record that cannot be read is set aside whole and told, naming where it lies, and the chapter opens where the
// server stored it; one far larger than any that the store keeps is never read at all.
TEST_P(DamagedKeptFile, IsSetAsideAndToldAndTheServersProgressStands) {
    const int savedStep = ReadOnWhileTheServerIsAway();
    Quit();
    const QString path = KeptFile();
    QFile file(path);
    switch (GetParam()) {
    case Found::GARBLED: Files::WriteAll(path, QByteArray(int(file.size()), '\x9b')); break;
    case Found::CUT_SHORT: Files::WriteAll(path, Files::ReadAll(path).chopped(int(file.size() / 2))); break;
    // Sparse: a file of 300 MB that takes no room.
    case Found::TOO_LARGE: ASSERT_TRUE(file.resize(qint64{300} << 20)); break;
    }
    const QByteArray damaged = GetParam() == Found::TOO_LARGE ? QByteArray() : Files::ReadAll(path);
    Server().Start();
    Launch();
    WaitForStartUp();

    const QString aside = path + ".damaged";
    const QString reading = Translate("#keptAsideReading", {{"book", BookTitle(LIGHTHOUSE)}});
    const QString item =
        GetParam() == Found::TOO_LARGE
            ? Translate("#keptAsideTooLarge", {{"item", reading}, {"megabytes", "300"}, {"limit", "5"}})
            : reading;
    WaitForText(Translate("#keptSetAsideMessage", {{"items", item}}));
    Step(1);
    Shot("KeptSetAside" + EnumName(GetParam()));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(QFile::exists(aside));
    if (GetParam() == Found::TOO_LARGE) {
        EXPECT_EQ(QFileInfo(aside).size(), qint64{300} << 20);
    } else {
        EXPECT_EQ(Files::ReadAll(aside), damaged);
    }
    EXPECT_EQ(ServerStep(), savedStep);
    CloseDialogs();
    EXPECT_TRUE(IsScreen<HomeScreen>());
    OpenChapter();
    EXPECT_EQ(LineText(), "Two.");
}

INSTANTIATE_TEST_SUITE_P(, DamagedKeptFile, testing::ValuesIn(EnumValues<Found>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

// However many files were set aside, the reader is told once, of what they held as a reader knows it: the reading of
// each book by its title, the awards, and an earlier build's file.
TEST_F(KeptReading, ManyDamagedFilesAreToldInOneAlert) {
    ReadOnWhileTheServerIsAway();
    Quit();
    const QString folder = QFileInfo(KeptFile()).path();
    const QStringList damaged = {KeptFile(), folder + "/progress-" + QString::number(BACKSTAGE) + ".json",
                                 folder + "/award-" + QString::number(FIRST_CHAPTER) + ".json",
                                 folder + "/award-" + QString::number(FIRST_CHAPTER + 1) + ".json",
                                 DataDir() + "/kept-progress.json"};
    for (const QString& path : damaged) {
        Files::WriteAll(path, "{\"cut");
    }
    Server().Start();
    Launch();
    WaitForStartUp();

    const QStringList items = {
        Translate("#keptAsideEarlier"), Translate("#keptAsideReading", {{"book", BookTitle(LIGHTHOUSE)}}),
        Translate("#keptAsideReading", {{"book", BookTitle(BACKSTAGE)}}), Translate("#keptAsideAward") + " ×2"};
    const QString told = Translate("#keptSetAsideMessage", {{"items", items.join('\n')}});
    WaitForText(told);
    Step(1);
    Shot("KeptSetAsideFive");
    EXPECT_FALSE(told.contains(DataDir())) << "the reader is told what was set aside, not where it lies";
    for (const QString& path : damaged) {
        EXPECT_TRUE(QFile::exists(path + ".damaged")) << path.toStdString();
    }
    Tap("pfAlert/OkButton");
    Step(2);
    EXPECT_FALSE(Shows(Translate("#keptSetAsideTitle")));
}

namespace {

/// How a run in which the device's disk fills up while the server is away ends.
enum class FullDiskEnds {
    /// Room is made while the chapter is open, and then the game is killed.
    ROOM_THEN_KILLED,
    /// The game is killed while the disk is full, and room is made before the next start.
    KILLED_THEN_ROOM,
};
ENUM_TABLE(FullDiskEnds, ROOM_THEN_KILLED, KILLED_THEN_ROOM)

class DeviceDiskFills : public KeptReading, public testing::WithParamInterface<FullDiskEnds> {};

} // namespace

// A save that the full disk refuses leaves the kept one before it whole, and so does a setting; the reader is told
// once; the newest is written as soon as there is room, and what the device holds at the next start reaches the server.
TEST_P(DeviceDiskFills, TheKeptSaveBeforeStaysWholeAndTheNewestFollowsOnceThereIsRoom) {
    Allow("disk");
    ReadOnWhileTheServerIsAway();
    const QByteArray keptBefore = Files::ReadAll(KeptFile());
    const QByteArray settingsBefore = Files::ReadAll(DataDir() + "/settings.json");
    int readersStep = 0;
    {
        const FullDisk full;
        ReadOn();
        ASSERT_EQ(LineText(), "Five.");
        WaitForText(Translate("#deviceFullMessage"));
        Tap("pfAlert/OkButton");
        SettingsData::SetToggleMusic(false);
        readersStep = Controller()->LastStepFromStory();
        Step(StoryStateService::STATE_SAVE_INTERVAL_SEC + 1);
        EXPECT_FALSE(Shows(Translate("#deviceFullTitle"))) << "told once";
        EXPECT_EQ(TextOf("KeptOnDeviceText"), Translate("#progressNotKeptOnDevice")) << "told as kept, and not written";
        EXPECT_EQ(Files::ReadAll(KeptFile()), keptBefore);
        EXPECT_EQ(Files::ReadAll(DataDir() + "/settings.json"), settingsBefore);
        if (GetParam() == FullDiskEnds::KILLED_THEN_ROOM) {
            Scene::Close();
            KeptStore::LoseUnwritten();
        }
    }
    if (GetParam() == FullDiskEnds::ROOM_THEN_KILLED) {
        WaitFor("the newest save kept", [&] { return Files::ReadAll(KeptFile()) != keptBefore; }, 30);
        WaitFor("the note to say so", [&] { return TextOf("KeptOnDeviceText") == Translate("#progressKeptOnDevice"); });
        EXPECT_FALSE(SettingsData::ToggleMusic());
        EXPECT_NE(Files::ReadAll(DataDir() + "/settings.json"), settingsBefore);
        Scene::Close();
    }
    Scene::Open();
    Server().Start();
    Launch();
    WaitForStartUp();
    WaitFor("home", &IsScreen<HomeScreen>);
    // A kill while nothing can be written loses what was read since the disk filled; the save before it stands.
    const int expected = GetParam() == FullDiskEnds::ROOM_THEN_KILLED
                             ? readersStep
                             : JsonRules::FromValue<KeptChapterProgress>(JsonRules::Parse(keptBefore)).Step;
    WaitFor("the kept save sent", [&] { return ServerStep() == expected; }, 30);
    WaitFor("the kept save forgotten", [&] { return !HasKept(); }, 30);
    EXPECT_FALSE(Shows(Translate("#keptSetAsideTitle")));
}

INSTANTIATE_TEST_SUITE_P(, DeviceDiskFills, testing::ValuesIn(EnumValues<FullDiskEnds>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

// The store holds its room on the disk from the first start, before it has kept anything, and makes it again at every
// start after a full disk took it.
TEST_F(KeptReading, TheStoresReserveStandsFromEveryStart) {
    const QString reserve = DataDir() + "/" + KeptStore::FOLDER + "/reserve";
    Launch();
    WaitForStartUp();
    EXPECT_TRUE(QFile::exists(reserve));
    EXPECT_FALSE(HasKept());
    Quit();
    ASSERT_TRUE(QFile::remove(reserve));
    Launch();
    WaitForStartUp();
    EXPECT_TRUE(QFile::exists(reserve));
}

// The file in which an earlier build kept every player's saves is taken into the store, and its save is sent; while
// the disk is full, it stays.
TEST_F(KeptReading, AnEarlierBuildsKeptFileIsTakenInAndSent) {
    Allow("disk");
    ReadOnWhileTheServerIsAway();
    const int keptStep = Controller()->LastStepFromStory();
    Quit();
    const QByteArray record = Files::ReadAll(KeptFile());
    QFile::remove(KeptFile());
    const QJsonObject legacy{{QString::number(PlayerId()), QString::fromUtf8("[" + record + "]")}};
    Files::WriteAll(DataDir() + "/kept-progress.json", QJsonDocument(legacy).toJson());
    {
        // On a full disk its records cannot stand in the store, and so the file stays.
        const FullDisk full;
        EXPECT_TRUE(KeptProgress::OfPlayer(PlayerId()).empty());
    }
    EXPECT_TRUE(QFile::exists(DataDir() + "/kept-progress.json"));
    EXPECT_FALSE(QFile::exists(KeptFile()));
    Server().Start();
    Launch();
    WaitForStartUp();

    WaitFor("the kept save sent", [&] { return ServerStep() == keptStep; });
    EXPECT_FALSE(QFile::exists(DataDir() + "/kept-progress.json"));
    EXPECT_TRUE(KeptProgress::OfPlayer(PlayerId()).empty());
}

namespace {

/// What becomes of the answer to the saves of a chapter read on from "Two." to "Four.".
enum class Fate {
    ANSWERED,
    /// The server takes a save and its answer is lost; then it goes away, and the reader reads on.
    LOST,
    /// Every save is refused as on a full disk, with error 501, at the next start too.
    FAILED_WITH_CODE,
    /// A gateway's error page, at the next start too.
    FAILED_WITHOUT_CODE,
    /// The server refuses the save itself, as it does a state too long.
    REFUSED,
    /// The server takes nothing from this version of the game, at the next start too.
    VERSION_EXPIRED,
    /// The server goes away, and another device reads on further before it is back.
    ANOTHER_DEVICE_AHEAD,
};
ENUM_TABLE(Fate, ANSWERED, LOST, FAILED_WITH_CODE, FAILED_WITHOUT_CODE, REFUSED, VERSION_EXPIRED, ANOTHER_DEVICE_AHEAD)

enum class Ending { CLOSED, KILLED };
ENUM_TABLE(Ending, CLOSED, KILLED)

/// Which step the server holds.
enum class Holds { SAVED_LINE, READERS_LINE, OTHER_DEVICES };

struct Outcome {
    Fate Answer;
    /// The story's bar says that the device keeps the reading.
    bool Told;
    /// What the device keeps once the run has ended, and after the next start.
    bool KeptAfterTheRun;
    bool KeptAfterTheStart;
    Holds ServerAfterTheStart;
    /// The line at which the chapter opens once the server is sound again.
    const char* OpensAt;
};

const Outcome OUTCOMES[] = {
    {Fate::ANSWERED, false, false, false, Holds::READERS_LINE, "Four."},
    {Fate::LOST, true, true, false, Holds::READERS_LINE, "Four."},
    {Fate::FAILED_WITH_CODE, true, true, true, Holds::SAVED_LINE, "Four."},
    {Fate::FAILED_WITHOUT_CODE, true, true, true, Holds::SAVED_LINE, "Four."},
    {Fate::REFUSED, false, false, false, Holds::SAVED_LINE, "Two."},
    {Fate::VERSION_EXPIRED, true, true, true, Holds::SAVED_LINE, "Four."},
    {Fate::ANOTHER_DEVICE_AHEAD, true, true, false, Holds::OTHER_DEVICES, nullptr},
};

class AnswersFate : public KeptReading, public testing::WithParamInterface<std::tuple<Outcome, Ending>> {
protected:
    const Outcome& Expected() const { return std::get<0>(GetParam()); }
    Fate Answer() const { return Expected().Answer; }

    void Befall() {
        switch (Answer()) {
        case Fate::ANSWERED: break;
        case Fate::LOST:
            for (const char* path : {"progress/update", "progress/stop"}) {
                Server().Drop(path, StandIn::ALWAYS);
            }
            break;
        case Fate::FAILED_WITH_CODE: Server().FillDisk(); break;
        case Fate::FAILED_WITHOUT_CODE:
            for (const char* path : {"progress/update", "progress/stop"}) {
                Server().FailHttp(path, 500);
            }
            break;
        case Fate::REFUSED:
            for (const char* path : {"progress/update", "progress/stop"}) {
                Server().Fail(path, ApiErrorCodes::INVALID_REQUEST_PARAMS);
            }
            break;
        case Fate::VERSION_EXPIRED:
            for (const char* path : {"progress/update", "progress/stop"}) {
                Server().Fail(path, ApiErrorCodes::VERSION_INVALID_OR_EXPIRED);
            }
            break;
        case Fate::ANOTHER_DEVICE_AHEAD: Server().Stop(); break;
        }
    }

    void Heal() {
        Server().FillDisk(false);
        Server().Heal();
    }
};

std::string FateName(const testing::TestParamInfo<std::tuple<Outcome, Ending>>& info) {
    return (EnumName(std::get<0>(info.param).Answer) + "_" + EnumName(std::get<1>(info.param))).toStdString();
}

} // namespace

// What the server and the device hold after the run and after the next start, for each fate of the answer.
TEST_P(AnswersFate, DecidesWhatTheServerAndTheDeviceHold) {
    for (const char* record :
         {"progress/", "501", "500", "201", "1003", "ProgressEndpoint", "ApiClient", "disk", "failed"}) {
        Allow(record);
    }
    const int savedStep = ReadToTheSavedLine();
    Befall();
    ReadOn();
    if (Answer() == Fate::LOST) {
        // The save of "Three." reaches the server, and no answer comes back.
        WaitFor("a save without its answer", [&] { return Server().Count("progress/update") > 0; });
        WaitFor("KeptOnDeviceNote");
        Server().Stop();
    }
    ReadOn();
    ASSERT_EQ(LineText(), "Four.");
    const int readersStep = Controller()->LastStepFromStory();
    Step(11);
    EXPECT_EQ(bool(Find("KeptOnDeviceNote")), Expected().Told);
    if (Expected().Told) {
        // In the words of what the server did.
        EXPECT_EQ(TextOf("KeptOnDeviceText"),
                  Translate(Answer() == Fate::VERSION_EXPIRED ? "#progressKeptUntilUpdate" : "#progressKeptOnDevice"));
    }
    Shot("Kept" + EnumName(Answer()));

    if (std::get<1>(GetParam()) == Ending::KILLED) {
        Scene::Close();
        Scene::Open();
    } else {
        Quit();
    }
    EXPECT_EQ(HasKept(), Expected().KeptAfterTheRun);
    if (Answer() == Fate::LOST || Answer() == Fate::ANOTHER_DEVICE_AHEAD) {
        Server().Start();
    }
    if (Answer() == Fate::ANOTHER_DEVICE_AHEAD) {
        Server().Call(
            "progress/update",
            {{"bookId", LIGHTHOUSE}, {"chapterId", FIRST_CHAPTER}, {"step", readersStep + 1}, {"state", "{}"}});
    }
    Launch();
    WaitForStartUp();
    WaitFor("home", &IsScreen<HomeScreen>);
    Step(1);

    const std::map<Holds, int> steps = {
        {Holds::SAVED_LINE, savedStep}, {Holds::READERS_LINE, readersStep}, {Holds::OTHER_DEVICES, readersStep + 1}};
    EXPECT_EQ(ServerStep(), steps.at(Expected().ServerAfterTheStart));
    EXPECT_EQ(HasKept(), Expected().KeptAfterTheStart);
    CloseDialogs();
    if (Expected().KeptAfterTheStart) {
        // While the server still fails, the chapter opens where the device keeps it, and the save is sent once the
        // server is sound.
        OpenChapter();
        EXPECT_EQ(LineText(), "Four.");
        Heal();
        WaitFor("the kept save", [&] { return ServerStep() == readersStep; }, 30);
        WaitFor("the note to go", [] { return !Find("KeptOnDeviceNote"); }, 30);
        WaitFor("the kept save forgotten", [&] { return !HasKept(); }, 30);
    } else if (Expected().OpensAt) {
        Heal();
        OpenChapter();
        EXPECT_EQ(LineText(), Expected().OpensAt);
        EXPECT_FALSE(HasKept());
    }
}

INSTANTIATE_TEST_SUITE_P(, AnswersFate,
                         testing::Combine(testing::ValuesIn(OUTCOMES), testing::ValuesIn(EnumValues<Ending>())),
                         FateName);

// A chapter's end that the server does not take from this version of the game waits on the device with its award, told
// in the words of that error, and is answered the award once the server takes it.
TEST_F(KeptReading, AFinishThatTheServerCallsOutdatedKeepsTheAward) {
    for (const char* record : {"progress/", "1003", "finish"}) {
        Allow(record);
    }
    ReadToTheSavedLine();
    Server().Fail("progress/*", ApiErrorCodes::VERSION_INVALID_OR_EXPIRED);
    while (LineText() != "Five.") {
        ReadOn();
    }
    TapScenery();
    WaitFor("the question", &HasDialog<ConfirmStopDialog>, 120);
    Step(1);
    Shot("FinishOutdated");
    EXPECT_EQ(TextOf("pfConfirmStopDialog/TitleText"), Translate("#outdatedTitle"));
    EXPECT_EQ(TextOf("pfConfirmStopDialog/MessageText"), Translate("#confirmStopKeptUntilUpdateMessage"));
    ASSERT_EQ(Get<KeptAwardService>()->Kept().size(), 1U);
    EXPECT_NE(ServerStatus(), ChapterProgress::FINISHED);

    Server().Heal();
    Tap("pfConfirmStopDialog/CancelButton");
    WaitForDialog<CongratulationDialog>();
    EXPECT_EQ(ServerStatus(), ChapterProgress::FINISHED);
}

// A chapter left at its end while the server takes nothing from this version keeps its finish beside the latest save,
// which the device kept between two sends. At the next start that save goes first, and the finish after it is still
// this device's own reading, not another's: the chapter is finished and its award offered.
TEST_F(KeptReading, AFinishLeftOutdatedFollowsItsOwnKeptSaveAtTheNextStart) {
    for (const char* record : {"progress/", "1003", "finish", "ProgressEndpoint"}) {
        Allow(record);
    }
    ReadToTheSavedLine();
    Server().Fail("progress/*", ApiErrorCodes::VERSION_INVALID_OR_EXPIRED);
    ReadOn();
    Step(StoryStateService::STATE_SAVE_INTERVAL_SEC + 1);
    ReadOn();
    ReadOn();
    ASSERT_EQ(LineText(), "Five.");
    Step(StoryStateService::KEEP_DELAY_SEC + 0.5);
    TapScenery();
    WaitFor("the question", &HasDialog<ConfirmStopDialog>, 120);
    Tap("pfConfirmStopDialog/ConfirmButton");
    WaitUntilClosed<ConfirmStopDialog>();
    ASSERT_EQ(Get<KeptAwardService>()->Kept().size(), 1U);
    ASSERT_TRUE(HasKept());
    Quit();

    Server().Heal();
    Launch();
    WaitForStartUp();
    WaitFor("the kept award", [] { return HasDialog<CongratulationDialog>() || HasDialog<Alert>(); }, 60);
    EXPECT_FALSE(HasDialog<Alert>()) << "told of another device: " << TextOf("pfAlert/TitleText").toStdString();
    EXPECT_EQ(ServerStatus(), ChapterProgress::FINISHED);
}

// Within a running chapter too, a server that comes back with another device's further reading keeps it, and the
// reader is told and led to the book's page, where the chapter goes on from the other device's line.
TEST_F(KeptReading, AnotherDevicesReadingStandsWithinARunningChapter) {
    ReadOnWhileTheServerIsAway();
    const int readersStep = Controller()->LastStepFromStory();
    Server().Start();
    Server().Call("progress/update", {{"bookId", LIGHTHOUSE},
                                      {"chapterId", FIRST_CHAPTER},
                                      {"step", readersStep + 1},
                                      {"state", R"({"choices": {"door": "1"}})"}});
    Server().ClearRequests();
    WaitForText(Translate("#progressReadOnElsewhereMessage"), 30);
    Step(1);
    Shot("ReadOnElsewhere");
    EXPECT_EQ(Server().Count("progress/update"), 0) << "the other device's reading was written over";
    EXPECT_EQ(ServerStep(), readersStep + 1);
    EXPECT_FALSE(HasKept());
    Tap("pfAlert/OkButton");
    WaitForDialog<ChapterSelectDialog>();
    EXPECT_EQ(ServerStep(), readersStep + 1);
    EXPECT_EQ(Server().Count("progress/stop"), 0);
}

/// What the reader does on the loading screen of a book whose kept save the start is still sending.
enum class Waiting { GOES_BACK, STAYS };
ENUM_TABLE(Waiting, GOES_BACK, STAYS)

/// How that sending ends.
enum class SendEnds { ANSWERED, GIVEN_UP };
ENUM_TABLE(SendEnds, ANSWERED, GIVEN_UP)

class OpenedWhileTheKeptSaveIsSent : public KeptReading,
                                     public testing::WithParamInterface<std::tuple<Waiting, SendEnds>> {
protected:
    /// Counts from here on the connection errors that this screen's dialogs tell.
    void CountToldFailures() {
        Dialogs()->AddListener<DialogEvent>(DialogEvent::OPENED, this, [this](const DialogEvent& opened) {
            _toldFailures += opened.DialogType == ControllerType::Of<ConnectErrorDialog>() ? 1 : 0;
        });
    }
    int ToldFailures() const { return _toldFailures; }

    /// Long enough for a whole sending of a save to a server that never answers: every try waits out its time.
    static constexpr double ONE_SENDING_SEC = (ProgressEndpoint::RETRY_COUNT + 2) * 30.0;

private:
    int _toldFailures = 0;
};

// A chapter opened while the start still sends its kept save to a server that does not answer can be left at once, to
// a book's page that works at once and shows the reading as the device keeps it; the chapter is not opened behind the
// reader's back. A sending that gives up is told once, and nobody who waited for it sends the same save again at once:
// not the screen that was left, and not the one where the reader stays, which offers to try again. The chapter opens
// at the kept line once the server answers, however the sending ended.
TEST_P(OpenedWhileTheKeptSaveIsSent, IsToldOnceAndOpensAtTheKeptLine) {
    const auto [waiting, ends] = GetParam();
    const int readersStep = StartWhileTheKeptSaveHangs();
    CloseDialogs();
    Server().ClearRequests();

    Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
    WaitFor("pfLoadingScreenViewPanel/BackButton");
    EXPECT_TRUE(Shows(Translate("#sendingKeptProgress")));
    Step(1);
    Shot("WaitingForTheKeptSave");
    if (waiting == Waiting::GOES_BACK) {
        Tap("pfLoadingScreenViewPanel/BackButton");
        const Ref<ChapterSelectDialog> page = WaitForDialog<ChapterSelectDialog>();
        Step(2);
        Shot("BookPageWhileTheKeptSaveIsSent");
        EXPECT_FALSE(HasDialog<WaitDialog>()) << "the book's page waits behind the kept save";
        EXPECT_TRUE(Shows(page->Chapter()->Title));
        // "courage" was raised after the line that the server holds.
        EXPECT_EQ(page->Owner()->GetComponentsInChildren<StoryPropertyItem>().size(), 1U);
        EXPECT_TRUE(Get<ProgressService>()->IsSendingKept());
        Tap("pfChapterSelectPopup/CloseButton");
        WaitUntilClosed<ChapterSelectDialog>();
        EXPECT_TRUE(HasKept());
    }
    CountToldFailures();

    if (ends == SendEnds::ANSWERED) {
        Server().Heal();
        WaitFor("the kept save", [&] { return ServerStep() == readersStep; });
    } else {
        Allow("api request failed");
        WaitFor("the send to be given up", [] { return !Get<ProgressService>()->IsSendingKept(); }, 800);
        const int sent = Server().Count("progress/update");
        WaitForDialog<ConnectErrorDialog>();
        Shot("KeptSaveNotSent" + EnumName(waiting));
        if (waiting == Waiting::GOES_BACK) {
            Tap("pfConnectErrorDialog/CancelButton");
            WaitUntilClosed<ConnectErrorDialog>();
        }
        Step(ONE_SENDING_SEC);
        EXPECT_EQ(ToldFailures(), 1);
        EXPECT_EQ(Server().Count("progress/update"), sent) << "the same save was sent again by one who waited for it";
        EXPECT_TRUE(HasKept());
        Server().Heal();
        if (waiting == Waiting::STAYS) {
            EXPECT_TRUE(IsScreen<LoadingScreen>());
            Tap("pfConnectErrorDialog/RetryButton");
        }
    }
    if (waiting == Waiting::GOES_BACK) {
        EXPECT_EQ(Server().Count("progress/read"), 0) << "the chapter left on its loading screen was opened";
        Get<ReadingService>()->RequestCurrentChapter(LIGHTHOUSE);
        WaitForDialog<ChapterSelectDialog>();
        Tap("pfChapterSelectPopup/pfStartBookButton");
    }
    WaitForScreen<StoryScreen>();
    WaitForPrompt();
    EXPECT_EQ(LineText(), "Four.");
    EXPECT_EQ(ServerStep(), readersStep);
    EXPECT_FALSE(HasKept());
}

INSTANTIATE_TEST_SUITE_P(
    , OpenedWhileTheKeptSaveIsSent,
    testing::Combine(testing::ValuesIn(EnumValues<Waiting>()), testing::ValuesIn(EnumValues<SendEnds>())),
    [](const auto& test) {
        return (EnumName(std::get<0>(test.param)) + "_" + EnumName(std::get<1>(test.param))).toStdString();
    });

// A chapter left offline leads to a home that shows its shelves, with the lost connection told once. Once the server is
// back, the chapter opens after its kept save: while that sending hangs, the loading screen says what it waits for and
// offers the way back at once, and the save arrives behind the reader.
TEST_F(KeptReading, ASaveSentAsTheChapterLoadsIsToldWithTheWayBack) {
    Allow("api request failed");
    ReadOnWhileTheServerIsAway();
    const int readersStep = Controller()->LastStepFromStory();
    TapMenuEntry("HomeButton");
    WaitFor("the question or home", [] { return HasDialog<ConfirmStopDialog>() || IsScreen<HomeScreen>(); }, 120);
    if (HasDialog<ConfirmStopDialog>()) {
        Tap("pfConfirmStopDialog/ConfirmButton");
    }
    WaitForScreen<HomeScreen>();
    WaitFor("the shelves", [] {
        const Ref<SceneObject> panels = Find("pfPanelsContainer");
        return panels && std::ranges::any_of(panels->Children(), [](const Ref<SceneObject>& panel) {
                   return panel->Name().contains("pfBookSelectPanel") && panel->View().Read<bool>("ready");
               });
    });
    Step(ProgressEndpoint::RETRY_COUNT * 30.0);
    Shot("HomeAfterLeavingOffline");
    Tap("pfConnectErrorDialog/CancelButton");
    WaitUntilClosed<ConnectErrorDialog>();
    Step(1);
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>()) << "one lost connection told twice";
    CloseDialogs();
    Server().Start();
    Server().Hang("progress/update");

    Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
    WaitFor("pfLoadingScreenViewPanel");
    Step(1);
    Shot("KeptSaveSentAsTheChapterLoads");
    EXPECT_TRUE(Shows(Translate("#sendingKeptProgress")));
    Tap("pfLoadingScreenViewPanel/BackButton");
    WaitForDialog<ChapterSelectDialog>();
    Server().Heal();
    WaitFor("the kept save", [&] { return ServerStep() == readersStep; });
    WaitFor("the kept save forgotten", [&] { return !HasKept(); });
}

// The book's page may save the state while the kept save of its chapter is still on its way: the state goes with that
// save, after it, so that its arrival does not write over the state.
TEST_F(KeptReading, AStateSavedWhileTheKeptSaveIsSentGoesAfterIt) {
    const int readersStep = StartWhileTheKeptSaveHangs();
    ASSERT_TRUE(Get<ProgressService>()->IsSendingKept());

    const Ref<StoryState> dressed = Get<ProgressService>()->FindKept(LIGHTHOUSE)->State;
    dressed->Properties.Set("style", 7);
    Await(Get<ProgressService>()->UpdateStoryState(LIGHTHOUSE, dressed));
    Server().Heal();
    WaitFor("the kept saves", [&] { return !HasKept(); });
    const StandIn::Json book = Server().Call("progress/getBookProgress", {{"bookId", LIGHTHOUSE}});
    EXPECT_EQ(ServerStep(), readersStep);
    EXPECT_EQ(book.at("storyState").at("properties").value("style", 0), 7) << book.dump();
}

// A save that hangs at the start holds it only a while: the start goes home, and the kept save is sent behind it.
TEST_F(KeptReading, AHangingSaveHoldsTheStartOnlyAWhile) {
    ReadOnWhileTheServerIsAway();
    const int readersStep = Controller()->LastStepFromStory();
    Quit();
    Server().Start();
    Server().Hang("progress/update");
    const double started = FrameClock::Time();
    Launch();
    WaitForStartUp();
    EXPECT_LT(FrameClock::Time() - started, 2 * ProgressService::KEPT_SEND_WAIT_SEC + 10);
    WaitFor("home", &IsScreen<HomeScreen>);
    EXPECT_TRUE(HasKept());
    Server().Heal();
    WaitFor("the kept save", [&] { return ServerStep() == readersStep; });
    WaitFor("the kept save forgotten", [&] { return !HasKept(); });
}

} // namespace Taleon
