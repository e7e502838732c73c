#include "game/common/Alert.h"
#include "game/home/HomeScreen.h"
#include "game/player/service/KeptStore.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"

#include <QDirIterator>

#include <sys/mount.h>

namespace Taleon {

namespace {

/// How a file that the game wrote is found at the next start.
enum class Damage { GARBAGE, EMPTY, CUT_IN_HALF };
ENUM_TABLE(Damage, GARBAGE, EMPTY, CUT_IN_HALF)

struct Case {
    /// Below the data folder, with shell wildcards.
    const char* Files;
    Damage How;
};

class DamagedFile : public StoryTest, public testing::WithParamInterface<Case> {
protected:
    void Damage() {
        int damaged = 0;
        for (QDirIterator found(DataDir(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
            const QString path = found.next();
            const QString name = QDir(DataDir()).relativeFilePath(path);
            if (!QDir::match(GetParam().Files, name)) {
                continue;
            }
            const QByteArray bytes = Files::ReadAll(path);
            switch (GetParam().How) {
            case Damage::GARBAGE: Files::WriteAll(path, QByteArray(bytes.size(), '\x9b')); break;
            case Damage::EMPTY: Files::WriteAll(path, {}); break;
            case Damage::CUT_IN_HALF: Files::WriteAll(path, bytes.left(bytes.size() / 2)); break;
            }
            ++damaged;
        }
        ASSERT_GT(damaged, 0) << "the game wrote no " << GetParam().Files;
    }

    /// A message about the damage is fine, as long as it offers a way on.
    void TakeTheOffersToRetryUntil(const QString& what, const std::function<bool()>& condition) {
        constexpr double PATIENCE_SECONDS = 120;
        WaitFor(
            what,
            [&] {
                for (const char* button : {"pfConnectErrorDialog/RetryButton", "pfAlert/OkButton", "OKButton"}) {
                    if (const auto found = Find(button); found && IsReachable(found)) {
                        _messages << TextOf("MessageText");
                        TapAt(found->WorldRect().Center());
                    }
                }
                return condition();
            },
            PATIENCE_SECONDS);
    }

    /// A bundle is fetched again from the server, which the reader need not hear of.
    static bool DamagesOnlyBundles() { return QString(GetParam().Files).startsWith("bundles/"); }

    QStringList _messages;
};

const Case CASES[] = {
    {"settings.json", Damage::GARBAGE},       {"settings.json", Damage::EMPTY},
    {"settings.json", Damage::CUT_IN_HALF},   {"credentials.json", Damage::GARBAGE},
    {"credentials.json", Damage::EMPTY},      {"credentials.json", Damage::CUT_IN_HALF},
    {"bundleVersions.json", Damage::GARBAGE}, {"bundleVersions.json", Damage::CUT_IN_HALF},
    {"bundles/*", Damage::GARBAGE},           {"bundles/*", Damage::EMPTY},
    {"bundles/*", Damage::CUT_IN_HALF},
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    QString files = info.param.Files;
    files.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    return (files + "_" + EnumName(info.param.How)).toStdString();
}

} // namespace

TEST_P(DamagedFile, IsRepairedAndTheReaderGoesOnWhereTheyWere) {
    Allow("");
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    SilenceArrival();
    StartAtHome();
    OpenChapter();
    const QString line = ReadLines(3).back();
    Controller()->SaveProgress();
    Step(2);
    Quit();
    Damage();

    Launch();
    TakeTheOffersToRetryUntil("home", &IsScreen<HomeScreen>);
    CloseDialogs();
    Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
    TakeTheOffersToRetryUntil("the chapter", [] { return IsScreen<StoryScreen>() && Controller(); });
    WaitForPrompt();
    EXPECT_EQ(LineText(), line);
    if (DamagesOnlyBundles()) {
        ReadLines(3);
        Step(1);
        Shot("damaged-bundles-chapter-" + EnumName(GetParam().How).toLower());
        EXPECT_EQ(_messages, QStringList()) << "a message for bundles that could be fetched again at once";
        // The chapter's pictures and sounds, which are loaded only when shown, are whole again too.
        const QStringList errors = Log().split('\n').filter("[ERROR]");
        EXPECT_EQ(errors, QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::ValuesIn(CASES), CaseName);

namespace {

/// What is wrong with the volume that holds the data folder.
enum class Volume { READ_ONLY, FULL };
ENUM_TABLE(Volume, READ_ONLY, FULL)

/// The data folder on a small volume of its own, which needs the right to mount one.
class DataVolume : public StoryTest, public testing::WithParamInterface<Volume> {
protected:
    static constexpr auto ROOMY = "size=256m";
    static constexpr auto CRAMPED = "size=3m";

    void SetUp() override {
        // What the fixture has written already goes onto the new volume.
        std::map<QString, QByteArray> written;
        for (QDirIterator found(DataDir(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
            const QString path = found.next();
            written[path] = Files::ReadAll(path);
        }
        const bool cramped = GetParam() == Volume::FULL;
        if (mount("tmpfs", DataDir().toUtf8(), "tmpfs", 0, cramped ? CRAMPED : ROOMY) != 0) {
            GTEST_SKIP() << "a volume cannot be mounted here: " << std::strerror(errno);
        }
        _mounted = true;
        for (const auto& [path, bytes] : written) {
            Files::WriteAll(path, bytes);
        }
    }

    void TearDown() override {
        if (_mounted) {
            Quit();
            umount2(DataDir().toUtf8(), MNT_DETACH);
        }
    }

    void MakeReadOnly() { ASSERT_EQ(mount(nullptr, DataDir().toUtf8(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0); }

    /// The start cover and the game's bundles both lack room, and the reader hears of it once.
    void ExpectOneMessage() {
        constexpr double SETTLE_SECONDS = 5;
        Step(SETTLE_SECONDS);
        EXPECT_EQ(FindAll("pfAlert").size(), 1U);
    }

    /// Home, or a message that offers a way on; never a screen that waits for nothing.
    void WaitForHomeOrAMessage() {
        WaitFor(
            "home or a message",
            [] {
                for (const char* button : {"pfAlert/OkButton", "pfConnectErrorDialog/CancelButton"}) {
                    if (const auto found = Find(button); found && IsReachable(found)) {
                        return true;
                    }
                }
                return IsScreen<HomeScreen>() && !Dialogs()->HasAnyDialog();
            },
            120);
        if (!IsScreen<HomeScreen>()) {
            ExpectOneMessage();
            // Of the shortfall, the words before its figure.
            const QString expected = GetParam() == Volume::FULL
                                         ? Translate("#notFreeMemoryOnLoad", {{"size", "\n"}}).section('\n', 0, 0)
                                         : Translate("#storageWriteError");
            EXPECT_TRUE(TextOf("MessageText").contains(expected)) << TextOf("MessageText").toStdString();
        }
    }

private:
    bool _mounted = false;
};

} // namespace

TEST_P(DataVolume, GivesAClearMessageOrGoesOn) {
    Allow("");
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    SilenceArrival();
    if (GetParam() == Volume::READ_ONLY) {
        StartAtHome();
        Quit();
        MakeReadOnly();
    }
    Launch();
    WaitForHomeOrAMessage();
    Step(1);
    Shot("data-volume-" + EnumName(GetParam()).toLower());
    if (IsScreen<HomeScreen>()) {
        Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
        WaitFor(
            "the chapter or a message",
            [] {
                return (IsScreen<StoryScreen>() && Controller() && CurrentPrompt() != Prompt::NONE) ||
                       Find("pfAlert/OkButton") || Find("pfConnectErrorDialog/CancelButton");
            },
            120);
        Shot("data-volume-chapter-" + EnumName(GetParam()).toLower());
    }
}

INSTANTIATE_TEST_SUITE_P(, DataVolume, testing::ValuesIn(EnumValues<Volume>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

namespace {

constexpr auto CHOICE_AND_NINE_LINES = R"(@author One.
@author Two.
*choice Which way? | choiceId=way
*option "Left."
    @author Left it is.
*option "Right."
    @author Right it is.
*end
@author Three.
@author Four.
@author Five.
@author Six.
@author Seven.
@author Eight.
@author Nine.
@author Ten.
@author The end.
)";

/// The data folder on a volume of its own that a test fills up; it needs the right to mount one.
class FillingVolume : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        if (mount("tmpfs", DataDir().toUtf8(), "tmpfs", 0, "size=256m") != 0) {
            GTEST_SKIP() << "a volume cannot be mounted here: " << std::strerror(errno);
        }
        _mounted = true;
    }

    void TearDown() override {
        if (_mounted) {
            Quit();
            umount2(DataDir().toUtf8(), MNT_DETACH);
        }
    }

    /// Takes every byte that the volume has left.
    void FillUp() const {
        QFile filler(Filler());
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray chunk(1 << 20, 'x');
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
        // What is left is less than a chunk: it goes too, a byte at a time if need be.
        for (int size = chunk.size() / 2; size > 0; size /= 2) {
            while (filler.write(chunk.left(size)) == size && filler.flush()) {
            }
        }
    }
    QString Filler() const { return DataDir() + "/filler"; }

    int ServerStep() {
        const StandIn::Json progress = Server().Call("progress/getProgress");
        for (const StandIn::Json& chapter : progress.at("chapters")) {
            if (chapter.at("chapterId") == FIRST_CHAPTER) {
                return chapter.at("currentStep");
            }
        }
        return 0;
    }

private:
    bool _mounted = false;
};

} // namespace

// A device that has never kept anything, whose volume fills up while the server is away, keeps a choice and the lines
// read after it through a kill: once room is made and the game starts again, they reach the server.
TEST_F(FillingVolume, KeepsWhatIsReadFromTheFirstStartThroughAKill) {
    Allow("");
    PlayScript(CHOICE_AND_NINE_LINES);
    ReadUntil("Two.");
    Step(11);
    const int savedStep = ServerStep();
    ASSERT_GT(savedStep, 0);
    Server().Stop();
    FillUp();
    ReadOn();
    ASSERT_EQ(CurrentPrompt(), Prompt::ANSWER);
    ReadOn();
    // The reader hears once that the device is full.
    WaitForText(Translate("#deviceFullMessage"));
    Tap("pfAlert/OkButton");
    WaitUntilClosed<Alert>();
    // Nine lines in all, the choice's answer among them.
    for (int line = 1; line < 9; ++line) {
        ReadOn();
    }
    ASSERT_EQ(LineText(), "Ten.");
    Step(StoryStateService::STATE_SAVE_INTERVAL_SEC + 1);
    const int readersStep = Controller()->LastStepFromStory();
    Shot("full-volume-reading");
    EXPECT_EQ(TextOf("KeptOnDeviceText"), Translate("#progressKeptOnDevice"));

    Scene::Close();
    KeptStore::LoseUnwritten();
    Scene::Open();
    ASSERT_TRUE(QFile::remove(Filler()));
    Server().Start();
    Launch();
    WaitForStartUp();
    WaitFor("the kept reading", [&] { return ServerStep() == readersStep; }, 60);
    const StandIn::Json book = Server().Call("progress/getBookProgress", {{"bookId", LIGHTHOUSE}});
    EXPECT_EQ(book.at("storyState").at("choices").value("way", ""), "0") << book.dump();
}

} // namespace Taleon
