/*
 * Types commands into the admin console of a started game and checks the printed answers together
 * with their effect on the server, the player and the running chapter. Enter carries a line from
 * the keyboard to the console and reads the answer out of EngineLog. The device "admin" has to be
 * chosen before the start, and the last test shows that another player gets neither the console
 * nor the server's consent.
 */
#include "core/logging/EngineLog.h"
#include "core/services/ConsoleService.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/StoryState.h"
#include "game/app/admin/AdminEndpoint.h"
#include "game/app/admin/AdminService.h"
#include "game/app/ui/WelcomeScreen.h"
#include "game/books/model/Book.h"
#include "game/home/HomeScreen.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/ProtectedStorage.h"

namespace Taleon {

class AdminConsole : public StoryTest {
protected:
    void StartAsAdmin() {
        UseDevice("admin");
        StartAtHome();
    }

    // Thirty plain lines leave autoplay and the chapter commands enough text to run without
    // reaching the end.
    void PlayNumberedLines() {
        QString script;
        for (int line = 1; line <= 30; ++line) {
            script += QString("@author Line %1.\n").arg(line);
        }
        UseDevice("admin");
        PlayScript(script);
    }

    /// Types the line, and gives what the console showed in answer.
    QString Enter(const QString& line) {
        // The button is there while the console is closed, so commands can follow each other
        // whether or not a test has closed it in between.
        if (Find("OpenConsoleButton")) {
            Tap("OpenConsoleButton");
        }
        // Clearing right before typing keeps the output of earlier commands and of the game out of
        // the answer.
        EngineLog::Clear();
        Type(line);
        PressKey(Qt::Key_Return);
        Step(0.1);
        QStringList answer;
        for (const EngineLog::Entry& entry : EngineLog::EntriesAfter(0)) {
            answer += entry.Text;
        }
        // The first entry is dropped. A command that logs nothing further therefore answers with
        // an empty string, which the tables below use for silent success.
        return answer.mid(1).join('\n');
    }
};

TEST_F(AdminConsole, ChangesBalancesAndAnswersQuestions) {
    StartAsAdmin();
    // With a null answer prepared, the offer x is unknown to the server and the command has to say
    // so.
    Server().Answer("admin/giveOffer", nullptr);
    const int diamonds = Server().Diamonds();
    Enter("dmd 50");
    EXPECT_EQ(Server().Diamonds(), diamonds + 50);
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, diamonds + 50);

    // The table is built before the first command runs, so the coins are read ahead of "coin 10"
    // and the expected sum is the old balance plus 10.
    const std::pair<QString, QString> answers[] = {
        {"coin 10", QString("Coins = %1").arg(Server().Coins() + 10)},
        {"books", " --> bookId: 2\n"},
        {"showacc", R"(["DEVICE"])"},
        {"rstbook 12", "progress not found with bookId: 12"},
        {"giveoffer x", "offerId x does not exist"},
        {"dmd", "'dmd' takes 1 argument(s)"},
        {"dmd many", "[dmd <diamonds>] add diamonds"},
        {"nonsense", "There is no command 'nonsense'"},
        {"v", "version:1.0.0"},
    };
    for (const auto& [line, answer] : answers) {
        EXPECT_THAT(Enter(line).toStdString(), testing::HasSubstr(answer.toStdString()));
    }
    EXPECT_TRUE(Shows("version:1.0.0"));
    Shot("admin-console");

    // The quotation marks keep the two words together as one argument, and the final 1 reaches the
    // server as True.
    Enter(R"(nt "Come back" 5 1)");
    EXPECT_EQ(Server().Last("admin/notification").Params.dump(),
              R"({"text":"Come back","delay":"5","ignoreSchedule":"True"})");
    Enter("rstp");
    EXPECT_FALSE(ProtectedStorage::Get("login"));
}

TEST_F(AdminConsole, AutoplayTapsEveryTwoSecondsUntilItIsStopped) {
    PlayNumberedLines();
    Enter("auto 1");
    Tap("CloseConsoleButton");
    std::vector<double> turnedAt;
    for (int line = 3; line <= 6; ++line) {
        WaitFor("the next line", [&] { return LineText().contains(QString("Line %1.").arg(line)); });
        turnedAt.push_back(FrameClock::Time());
    }
    EXPECT_NEAR(turnedAt.back() - turnedAt.front(), 3 * 2, 0.1);

    Enter("autoui 1");
    Tap("CloseConsoleButton");
    Shot("autoplay-panel");
    Tap("AutoplayPauseButton");
    Step(1);
    const QString stoppedAt = LineText();
    // Five seconds would be enough for two more turns if autoplay were still running.
    Step(5);
    EXPECT_EQ(LineText(), stoppedAt);
    Enter("autoui 0");
    EXPECT_FALSE(Find("AutoplayPauseButton"));
}

TEST_F(AdminConsole, EditsTheRunningChapter) {
    PlayNumberedLines();
    // The order matters, since each command works on what the earlier ones left behind. The 5000
    // is capped at 999, and reldown takes 10 off whatever the sign, which gives the 989 in the
    // list. Answers are compared in full, so an empty one means that nothing was printed.
    const std::pair<QString, QString> answers[] = {
        {"relations", "Отношения отсутствуют"},
        {"relation elias", "elias 0 friend"},
        {"reltype elias lover", ""},
        {"relation elias", "elias 0 lover"},
        {"relset elias 5000", ""},
        {"reldown elias -10", ""},
        {"relations", "Список отношений (тапни, чтобы развернуть):\nelias 989 lover"},
        {"relation author", "Персонажа author не существует"},
        {"reltype elias rival", "Not founded relation type with name = rival"},
        {"propset luck 1", "Not founded property with name = luck"},
        {"propset courage 2147483646", ""},
        {"propup courage -3", ""},
        {"var nothing", "Локальная переменная отсутствует"},
    };
    for (const auto& [line, answer] : answers) {
        EXPECT_EQ(Enter(line).toStdString(), answer.toStdString());
    }
    // propup adds 3 despite the minus sign. 2147483646 + 3 would pass the largest int, so the
    // value must stop there instead of wrapping round to a negative one.
    EXPECT_EQ(State()->Properties.Get("courage"), std::numeric_limits<int>::max());
    Enter("finish");
    WaitFor("the finish", [&] { return Server().Count("progress/finish") == 1; });
}

TEST_F(AdminConsole, JumpsToAChapterOfTheOpenBook) {
    StartAsAdmin();
    // The chapter command names no book, so one has to be current first.
    Get<ReadingService>()->RequestCurrentChapter(LIGHTHOUSE);
    Enter("chapter 1");
    // Asking for chapter 1 must leave the server alone; the jump to 3 is the one that changes
    // something.
    EXPECT_EQ(Server().Count("progress/setCurrentChapter"), 0);
    Enter("chapter 3");
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Get<ProgressService>()->GetCurrentChapter(LIGHTHOUSE)->Index, 3);
}

TEST_F(AdminConsole, LogsOutAndReportsSignInsThatFail) {
    StartAsAdmin();
    Allow("Google play games");
    Allow("GOOGLE_PLAY_GAMES");
    EXPECT_TRUE(Enter("gpgatt").contains("Google play games attached failed"));
    // Forgets the requests of the start, so that the single authentication counted below is the
    // one after the logout.
    Server().ClearRequests();
    Enter("logout");
    WaitFor("a new login", [&] { return Server().Count("auth/authenticate") == 1; });
    EXPECT_EQ(Server().Count("auth/login"), 0);
    WaitForScreen<HomeScreen>();
}

TEST_F(AdminConsole, DraftReloadsTheBooksWithTheirDrafts) {
    StartAsAdmin();
    Enter("draft 1");
    WaitFor("the drafts", [&] { return Server().Count("books/all") == 1; });
    EXPECT_TRUE(StartedTasks().contains("ClearServices"));
}

TEST_F(AdminConsole, LogsMemoryOnADesktop) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(DataDir());
    // The working directory is shared by the whole process, so it is restored even if the test
    // ends early.
    const Finally goBack([&] { QDir::setCurrent(before); });
    Application::Options().Platform = RuntimePlatform::DESKTOP;
    StartAsAdmin();
    Enter("logmem 1");
    Get<IMemoryLog>()->LogMemory("Start parse");
    Step(2);
    Enter("logmem 0");
    // Six quiet seconds show that logging has stopped, as any further row would break the match
    // below.
    Step(6);
    const QString line = R"(\d+/\d+/\d{4} \d+:\d\d:\d\d [AP]M [\d.]+ place=)";
    const QString log = Files::ReadAll(AdminService::MEMORY_FILE);
    // Expects one row with the place given by hand, followed by exactly two with an empty place
    // from the two seconds in which logging was on.
    EXPECT_TRUE(QRegularExpression('^' + line + "Start parse\n(" + line + "\n){2}$").match(log).hasMatch())
        << log.toStdString();
}

TEST_F(AdminConsole, OtherPlayersHaveNoneAndTheServerRefusesThem) {
    StartAtHome();
    Allow("for administrators only");
    EXPECT_FALSE(Get<IConsoleService>()->Created());
    EXPECT_FALSE(Find("OpenConsoleButton"));
    // Calls the endpoint directly, because hiding the console is not enough: the server has to
    // refuse as well and leave the balance as it was.
    EXPECT_ANY_THROW(Await(Get<GameApiClient>()->Admin()->AddDiamonds(50)));
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS);
}

} // namespace Taleon
