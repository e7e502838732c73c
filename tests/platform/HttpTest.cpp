/*
 * Checks how Http ends requests that go wrong: a certificate it must refuse, a server that never
 * answers, a refused connection, and requests dropped midway. The servers run inside the test on
 * the loopback address, so no outside network is needed, but the first test calls the openssl
 * program. The last test drives the event queue by hand to choose the moment at which a request is
 * dropped.
 */
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "support/SceneTest.h"
#include <QCoreApplication>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QThread>

namespace Taleon {

using HttpClient = SceneTest;

TEST_F(HttpClient, RefusesASelfSignedCertificate) {
    QProcess openssl;
    openssl.setWorkingDirectory(DataDir());
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -subj /CN=localhost "
                         "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(Files::ReadAll(DataDir() + "/cert.pem")));
    tls.setPrivateKey(QSslKey(Files::ReadAll(DataDir() + "/key.pem"), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer server;
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    const HttpResponse response = Await(Http::Send({.Url = QString("https://127.0.0.1:%1/").arg(server.serverPort())}));

    EXPECT_EQ(response.Result, HttpResult::CONNECTION_ERROR);
    EXPECT_THAT(response.Error.toStdString(), testing::HasSubstr("self-signed"));
}

TEST_F(HttpClient, GivesUpOnASilentServerAndCountsTheWait) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    SetPatience(0.1);
    const double waited = Http::WaitingSeconds();

    const auto request =
        Http::Send({.Url = QString("http://127.0.0.1:%1/").arg(silent.serverPort()), .TimeoutSeconds = 3});
    EXPECT_EQ(Http::InFlight(), 1);

    // Just past the request's own limit of 3 seconds.
    EXPECT_EQ(Await(request, 3.1).Result, HttpResult::TIMEOUT);
    EXPECT_EQ(Http::InFlight(), 0);
    const double counted = Http::WaitingSeconds() - waited;
    EXPECT_GT(counted, 0);
    // Real time passes with nothing in flight, and the waiting time must not grow with it.
    QThread::msleep(20);
    EXPECT_EQ(Http::WaitingSeconds() - waited, counted);
}

TEST_F(HttpClient, DropsRequestsWithoutFailingThemTwice) {
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const QString url = QString("http://127.0.0.1:%1/").arg(gone.serverPort());
    // Closing the server frees a port that was valid a moment ago, so connecting to it is refused.
    gone.close();
    const auto send = [&](const CancellationToken& token = {}) {
        return Http::Send({.Method = "POST", .Url = url, .Body = "a=1"}, token);
    };
    EXPECT_EQ(Await(send()).Result, HttpResult::CONNECTION_ERROR);

    // Dropped before they start, and after their refusal is on its way.
    const std::vector<Task<HttpResponse>> unstarted = {send(), send(), send()};
    Http::AbandonAll();
    QCoreApplication::sendPostedEvents();
    CancellationSource cancel;
    const Task<HttpResponse> refused = send(cancel.Token());
    QCoreApplication::sendPostedEvents();
    // The refusal reaches the socket during the sleep, but no event is handled until after Cancel,
    // so both endings meet in one request.
    QThread::msleep(100);
    cancel.Cancel();
    Step(1);
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions are asked for by type, since a plain sendPostedEvents outside an
        // event loop leaves them queued. The second pass takes what the first one posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An abandoned task stays incomplete rather than failing.
    EXPECT_TRUE(std::ranges::none_of(unstarted, &AnyTask::IsCompleted));
    // A dropped request no longer counts as waited for.
    EXPECT_EQ(Http::InFlight(), 0);
}

} // namespace Taleon
