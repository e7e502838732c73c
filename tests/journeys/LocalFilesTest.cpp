#include "game/home/HomeScreen.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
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

} // namespace Taleon
