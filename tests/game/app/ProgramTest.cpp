#include "platform/storage/Files.h"
#include "support/Paths.h"
#include "support/StandIn.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QtEndian>

namespace Taleon {

namespace {

constexpr int PATIENCE_MS = 60'000;

/// How many pixels of Xvfb's screen have the gold of the main button. The file is an X window dump, 32 bits a pixel.
int GoldPixels(const QString& screenFile) {
    constexpr qsizetype COLOR_COUNT_OFFSET = 76;
    constexpr qsizetype COLOR_BYTES = 12;
    const QByteArray dump = Files::ReadAll(screenFile);
    const auto field = [&](qsizetype offset) { return qsizetype(qFromBigEndian<quint32>(dump.constData() + offset)); };
    int gold = 0;
    for (qsizetype at = field(0) + field(COLOR_COUNT_OFFSET) * COLOR_BYTES; at + 4 <= dump.size(); at += 4) {
        const auto pixel = qFromLittleEndian<QRgb>(dump.constData() + at);
        gold += qRed(pixel) > 215 && qGreen(pixel) > 150 && qBlue(pixel) < 165 ? 1 : 0;
    }
    return gold;
}

} // namespace

TEST(Program, ReachesItsFirstScreenOnADisplayAndQuitsCleanly) {
    const StandIn server;
    const QTemporaryDir folder;
    QProcess display;
    display.start("Xvfb",
                  {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "600x1000x24", "-fbdir", folder.path()});
    const auto stopDisplay = qScopeGuard([&] {
        display.terminate();
        display.waitForFinished();
    });
    ASSERT_TRUE(display.waitForReadyRead(PATIENCE_MS)) << display.readAllStandardError().toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ':' + display.readLine().trimmed());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LC_ALL", "C.UTF-8");
    // Keeps the game away from the user's key store.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The display's libraries keep memory until the end; the other tests look for leaks of ours.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(BuildPath("bin/taleon"), {"--config-url", server.ConfigUrl(), "--data-dir", folder.filePath("game")});

    // That much gold is drawn only by a real screen: the logo, or the button of the terms.
    QString log;
    const auto hasStarted = [&] {
        log += game.readAll();
        return log.contains("LOCAL EXTRACT TIME") && server.Count("*/eraresnow_*") > 0 &&
               GoldPixels(folder.filePath("Xvfb_screen0")) > 5000;
    };
    for (const QDeadlineTimer deadline(PATIENCE_MS); !hasStarted();) {
        ASSERT_FALSE(game.waitForFinished(200) || deadline.hasExpired()) << log.toStdString();
    }
    game.waitForFinished(1000);

    game.terminate();
    ASSERT_TRUE(game.waitForFinished(PATIENCE_MS));
    log += game.readAll();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(game.exitCode(), 0) << log.toStdString();
    EXPECT_FALSE(log.contains(QRegularExpression(R"(\[ERROR\]|\.qml:|runtime error)"))) << log.toStdString();
}

} // namespace Taleon
