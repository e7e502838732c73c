#include "game/home/HomeScreen.h"
#include "game/player/service/KeptProgress.h"
#include "game/player/service/KeptStore.h"
#include "game/story/player/StoryController.h"
#include "game/support/StoryTest.h"
#include "platform/storage/Files.h"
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

    /// Reads to "Two.", which the server stores, and on to "Four." without it; gives the server's step.
    int ReadOnWhileTheServerIsAway() {
        PlayScript(PLAIN_CHAPTER);
        ReadUntil("Two.");
        Step(11);
        const int savedStep = ServerStep();
        PlayerId();
        Server().Stop();
        ReadOn();
        ReadOn();
        WaitFor("KeptOnDeviceNote");
        return savedStep;
    }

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
    const QString message = GetParam() == Found::TOO_LARGE ? "#keptTooLargeMessage" : "#keptDamagedMessage";
    WaitForText(Translate(message, {{"file", aside}, {"megabytes", "300"}, {"limit", "5"}}));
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

// The file in which an earlier build kept every player's saves is taken into the store, and its save is sent.
TEST_F(KeptReading, AnEarlierBuildsKeptFileIsTakenInAndSent) {
    ReadOnWhileTheServerIsAway();
    const int keptStep = Controller()->LastStepFromStory();
    Quit();
    const QByteArray record = Files::ReadAll(KeptFile());
    QFile::remove(KeptFile());
    const QJsonObject legacy{{QString::number(PlayerId()), QString::fromUtf8("[" + record + "]")}};
    Files::WriteAll(DataDir() + "/kept-progress.json", QJsonDocument(legacy).toJson());
    Server().Start();
    Launch();
    WaitForStartUp();

    WaitFor("the kept save sent", [&] { return ServerStep() == keptStep; });
    EXPECT_FALSE(QFile::exists(DataDir() + "/kept-progress.json"));
    EXPECT_TRUE(KeptProgress::OfPlayer(PlayerId()).empty());
}

} // namespace Taleon
