/*
 * Sends log records through configured targets and checks what arrives in a local UDP socket or on
 * stderr, then tries the text formatters on their own. The fixture's socket plays the collector,
 * and the built-in configuration is rewritten to send to its port. The router is shared by all
 * tests, so each logging test configures it before it logs and the fixture resets it afterwards.
 */
#include "core/config/Configuration.h"
#include "core/config/XmlExtension.h"
#include "core/logging/LogFormatters.h"
#include "core/logging/LogRouter.h"
#include "core/logging/LoggerConfigurator.h"
#include "core/logging/LoggerFactory.h"
#include "platform/json/Json.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace Taleon {
namespace {

class Logging : public testing::Test {
protected:
    // No port is named, so the system picks a free one, which BuiltInXml reads back from the
    // socket.
    Logging() { _collector.bind(QHostAddress::LocalHost); }
    // The router outlives the fixture; without the reset, targets set up by one test would still
    // receive the records of the next.
    ~Logging() override { LogRouter::Instance().Reset(); }

    static bool Configure(const QString& xml) {
        return LoggerConfigurator::Configure(XmlExtension::Parse(xml), LoggerType::FRAMEWORK);
    }

    JsonValue Receive() {
        // A datagram that is already there is taken without waiting. The check cannot be a fatal
        // assertion because the method returns a value, so after a timeout it goes on and parses
        // an empty datagram.
        EXPECT_TRUE(_collector.hasPendingDatagrams() || _collector.waitForReadyRead(5000));
        return JsonRules::Parse(_collector.receiveDatagram().data());
    }

    QString BuiltInXml() const {
        return LoggerConfigurator::BuiltInXml().replace("5142", QString::number(_collector.localPort()));
    }

    QUdpSocket _collector;
    Ref<IPellarLogger> _log = LoggerFactory::GetLogger<Configuration>();
};

TEST_F(Logging, ARecordArrivesAsOneJsonDatagram) {
    ASSERT_TRUE(Configure(BuiltInXml()));
    LoggerConfigurator::AddParam("stage", "old");
    // A second value under the same name replaces the first, so the record below carries "beta"
    // once.
    LoggerConfigurator::AddParam("stage", "beta");

    const IOException failure("outer", std::make_exception_ptr(FormatException("inner")));
    _log->Warn(LogRecord::Create("Ёж").Tag("book", "7").CallerFilePath("a/Shelf.cpp").Exception(failure));
    _log->Info(QString(2001, u'x'));

    JsonValue warning = Receive();
    EXPECT_THAT(warning["logDate"].get<std::string>(), testing::MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{3}Z"));
    EXPECT_THAT(warning["stacktrace"].get<std::string>(), testing::Not(testing::HasSubstr("Logger")));
    // These values depend on the time and the build, so they are taken out before the whole record
    // is compared. The result of 1 also proves that each was present.
    for (const char* varying : {"logDate", "stacktrace", "classMethod"}) {
        EXPECT_EQ(warning.erase(varying), 1U);
    }
    EXPECT_EQ(warning.dump(),
              R"({"project":"taleon-client-test","version":"16.0.1","buildName":"PR-2227","platform":"windows",)"
              R"("stage":"beta","level":"WARN","message":"Ёж","LoggerName":"Configuration",)"
              R"("exceptionType":"Taleon::IOException","exceptionMessage":"outer","caller_file_path":"Shelf",)"
              R"("book":"7","exception_info":"\n\n>>>> Inner: Taleon::FormatException: inner\n"})");
    const JsonValue info = Receive();
    EXPECT_EQ(info["message"], std::string(2000, 'x') + "...");
    EXPECT_FALSE(info.contains("stacktrace"));
}

TEST_F(Logging, RulesFilterAlsoAfterTravellingThroughAConfiguration) {
    const auto remote =
        Configuration::Parse(R"(<config><targets><target name="out" type="EngineConsoleTarget"/></targets>
        <rules><logger minlevel="Trace"/><logger name="Conf*" minlevel="Info" writeTo="out"/></rules></config>)");
    // Both the opening and the closing tag end in "config>", so one replacement renames the root
    // to the element that the framework section needs.
    ASSERT_TRUE(Configure(remote->ToString().replace("config>", "framework>")));

    // The first rule accepts everything but names no target, so only the second can write. Debug
    // lies below its Info level and "Other" does not match "Conf*", which leaves one line. Its
    // braces stay unfilled, as the exception is appended after the message.
    testing::internal::CaptureStderr();
    _log->Debug("too quiet");
    LoggerFactory::GetLogger("Other")->Error("another logger");
    _log->Error("heard {}", IOException("why"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR]|Configuration|heard {}|Taleon::IOException: why\n");
}

TEST_F(Logging, ASectionWithoutTargetsIsRefused) {
    for (const char* xml : {"<config/>", "<framework/>", "<framework><rules><logger/></rules></framework>"}) {
        EXPECT_FALSE(Configure(xml)) << xml;
    }
}

TEST(LogFormatters, CutTheMiddleOutOfALongStack) {
    const QString stack = StackTraceFormatter::Format("std::" + QString(5001, u'f'), 5000, true);
    // Without its "std::" prefix the stack has 5001 characters, one too many. The head of 2500,
    // the mark of 7 and the tail of 2493 add up to exactly 5000.
    EXPECT_EQ(stack, QString(2500, u'f') + "\n ... \n" + QString(2493, u'f'));
    EXPECT_EQ(StackTraceFormatter::Format("std::sort", 5000, false), "std::sort");
}

TEST(LogFormatters, MaskSecretsAlsoInBrokenJson) {
    // An escaped quote does not end a value, a number is masked as a string, and a value that
    // breaks off is masked to the end of the text. The object under "tokenPair" is not masked as a
    // whole, so "n" survives.
    EXPECT_EQ(MaskSecrets(R"({"Password" : "a\"b", "tokenPair":{"accessToken":12,"n":1,"refreshToken":"cut)"),
              R"({"Password" : "***", "tokenPair":{"accessToken":"***","n":1,"refreshToken":"***")");
}

} // namespace
} // namespace Taleon
