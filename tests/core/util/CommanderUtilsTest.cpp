/*
 * Runs real shell commands and checks which callback receives their output lines, how the lines
 * are tagged and what the log file holds. Run awaits a command in one go, while the detached run
 * is stepped by hand next to its process. Both callbacks append to lists that are compared whole,
 * so order and missing lines count.
 */
#include "core/util/CommanderUtils.h"

#include "core/util/FileUtils.h"
#include "platform/device/Application.h"
#include "support/SceneTest.h"

#include <QDeadlineTimer>
#include <QThread>

namespace Taleon {
namespace {

using testing::ElementsAre;

class Commander : public SceneTest {
protected:
    // The options outlive the fixture, so the destructor sets the platform back for the tests that
    // follow, also after one has switched to IOS.
    Commander() { Application::Options().Platform = RuntimePlatform::DESKTOP; }
    ~Commander() override { Application::Options().Platform = RuntimePlatform::ANDROID; }

    void Run(const QString& program, const QStringList& arguments, const QString& logFile = {}) {
        Await(CommanderUtils::StartCommand({program, arguments, logFile,
                                            [this](const QString& line) { _messages << line; },
                                            [this](const QString& line) { _errors << line; }}));
    }

    QStringList _messages;
    QStringList _errors;
};

TEST_F(Commander, SortsLinesAndPassesArgumentsUntouched) {
    // The last argument becomes $0 of the script. Its quotes and "$(c)" come back unchanged, the
    // blank line is dropped, the unterminated last line still arrives, and exit code 3 does not
    // alter the closing message.
    Run("sh", {"-c", R"(echo "$0"; echo; echo bad >&2; printf 'An Error: x'; exit 3)", "a \"b\"; $(c)"});
    EXPECT_THAT(_messages, ElementsAre("[INFO] a \"b\"; $(c)", "Process finished!"));
    EXPECT_THAT(_errors, ElementsAre("[WARN] bad", "[WARN] An Error: x"));
}

TEST_F(Commander, CopiesBothStreamsToTheLogFile) {
    Run("sh", {"-c", "echo one; echo two >&2"}, DataDir() + "/run.log");
    EXPECT_EQ(FileUtils::LoadBinary(DataDir() + "/run.log"), "one\ntwo\n");
    // With a log file "two" is a plain message although it was written to the standard error.
    EXPECT_THAT(_messages, ElementsAre("[INFO] one", "[INFO] two", "Process finished!"));
}

TEST_F(Commander, ADetachedRunWritesItsOwnLogWhichIsReadAsItGrows) {
    qint64 processId = 0;
    CommanderUtils::Command command{
        "sh",
        {"-c", R"(echo "$0 $GREETING"; sleep 0.3; echo bad >&2; printf 'An Error: x')", "a b"},
        DataDir() + "/run.log",
        [this](const QString& line) { _messages << line; },
        [this](const QString& line) { _errors << line; },
        [&](qint64 id) { processId = id; }};
    command.Detached = true;
    // The shell expands $GREETING itself, so "hello" in the output shows that the variable reached
    // the process.
    command.Environment = {"GREETING=hello"};
    Task<> run = CommanderUtils::StartCommand(command);
    EXPECT_TRUE(CommanderUtils::IsProcessRunning(processId));
    // The run is followed in game time, and the process takes real time.
    for (QDeadlineTimer deadline(30000); !run.IsCompleted() && !deadline.hasExpired(); QThread::msleep(10)) {
        // A step moves game time on and the 10 ms sleep lets the process work. The deadline ends
        // this loop after 30 seconds if the run does not complete.
        Step();
    }
    Await(run);
    EXPECT_FALSE(CommanderUtils::IsProcessRunning(processId));
    // The standard error is no error by itself once it is merged into the log.
    EXPECT_THAT(_messages, ElementsAre("[INFO] a b hello", "[INFO] bad", "Process finished!"));
    EXPECT_THAT(_errors, ElementsAre("[WARN] An Error: x"));
    // The file holds the raw output, without tags and without a newline added at the end.
    EXPECT_EQ(FileUtils::LoadBinary(DataDir() + "/run.log"), "a b hello\nbad\nAn Error: x");
    command.Program = "/no/such/program";
    EXPECT_THROW(Await(CommanderUtils::StartCommand(command)), IOException);
}

TEST_F(Commander, FailsForAMissingProgramAndDeclinesOnAPhone) {
    EXPECT_THROW(Run("/no/such/program", {}), IOException);
    Application::Options().Platform = RuntimePlatform::IOS;
    // The refusal is no exception: the run completes and the error callback gets the text.
    Run("true", {});
    EXPECT_THAT(_errors, ElementsAre("Not support platform!"));
}

} // namespace
} // namespace Taleon
