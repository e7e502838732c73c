/*
 * Checks the InfluxDB line text that metrics turn into, first by formatting points directly and
 * then by letting a started game send one over UDP to a socket opened in the test. The started
 * game learns the collector's port and the build name from the server's config, so both are set
 * before StartAtHome.
 */
#include "game/analytics/metrics/InfluxUdp.h"
#include "game/support/GameTest.h"
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace Taleon {

namespace {

using namespace Vigilo;

TEST(LineProtocol, WritesEachKindOfValue) {
    const std::pair<FieldValue, const char*> cases[] = {
        {{}, R"("")"},
        {-20, "-20i"},
        {true, "t"},
        {2.0, "2"},
        {0.00001, "1E-05"},
        {1e15, "1E+15"},
        {4.99F, "4.99"},
        {Decimal(150, 2), "1.50"},
        {std::chrono::milliseconds(1500), "1500"},
        {QString(R"(a "b", c\d)"), R"("a \"b\", c\d")"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(InfluxSyntax::Format({"m", {{"v", value}}}, false).toStdString(), std::string("m v=") + text);
    }
}

TEST(LineProtocol, EscapesNamesAndTagsAndKeepsTheirOrder) {
    VigiloClient client;
    client.Configure({.Project = "taleon", .Tags = {{"model", R"(A "1.5",x=y)"}}});
    EXPECT_EQ(InfluxSyntax::Format(client.Error("bundle_load").Message("oh no").Build(), false).toStdString(),
              R"(vg_error,model=A\ \"1.5\"\,x\=y,project=taleon,error_type=bundle_load value=1i,message="oh no")");
    // The dot in the measurement becomes an underscore while the space is escaped. Passing true
    // appends the time in nanoseconds, so 1500 ms ends the line as 1500000000.
    EXPECT_EQ(
        InfluxSyntax::Format(
            {.Measurement = "a.b c", .Fields = {{"v", 0}}, .Timestamp = QDateTime::fromMSecsSinceEpoch(1500)}, true)
            .toStdString(),
        R"(a_b\ c v=0i 1500000000)");
}

using Metrics = GameTest;

TEST_F(Metrics, ABundleDownloadArrivesAtTheCollector) {
    QUdpSocket collector;
    ASSERT_TRUE(collector.bind(QHostAddress::LocalHost));
    Server().SetConfig("vigiloActive", "true");
    Server().SetConfig("vigiloClientPort", QString::number(collector.localPort()));
    Server().SetConfig("build", "night build,7");
    StartAtHome();

    // The datagram may have arrived while StartAtHome was still running, and waitForReadyRead
    // reports new arrivals, so pending data is looked for first.
    ASSERT_TRUE(collector.hasPendingDatagrams() || collector.waitForReadyRead(5000));
    const QString line = collector.receiveDatagram().data();
    // A tag value may hold a space, comma, equals sign or backslash only behind a backslash. The
    // \z also refuses a trailing newline or a timestamp.
    const QRegularExpression point(
        R"(^vg_bundle_speed,buildName=night\\ build\\,7(,\w+=([^ ,=\\]|\\.)+)+,project=taleon value=\d+i\z)");
    EXPECT_TRUE(point.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(line.contains(",platform=Android,"));
}

TEST_F(Metrics, ACollectorWithoutAnAddressDoesNotStopTheGame) {
    Server().SetConfig("vigiloActive", "true");
    Server().SetConfig("vigiloClientHost", "");
    StartAtHome();
    EXPECT_TRUE(Log().contains("No metrics will be sent"));
}

} // namespace

} // namespace Taleon
