#include "standin/StandInTest.h"

#include "support/Growth.h"
#include "support/Paths.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace Taleon {
namespace {

using StandInSite = StandInTest;

int ThreadsOf(qint64 processId) {
    QFile status("/proc/" + QString::number(processId) + "/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray text = status.readAll();
    const qsizetype start = text.indexOf("Threads:") + 8;
    return text.mid(start, text.indexOf('\n', start) - start).trimmed().toInt();
}

/// Sends a form on a connection of its own and leaves its answer unread, so that a test can hold many at once.
std::unique_ptr<QTcpSocket> PostOnItsOwnConnection(quint16 port, const QByteArray& path, const QByteArray& form,
                                                   const std::string& bearer) {
    auto client = std::make_unique<QTcpSocket>();
    client->connectToHost("127.0.0.1", port);
    client->write(
        "POST /api/" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
        (bearer.empty() ? QByteArray() : "Authorization: Bearer " + QByteArray::fromStdString(bearer) + "\r\n") +
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(form.size()) +
        "\r\n\r\n" + form);
    EXPECT_TRUE(client->waitForBytesWritten());
    return client;
}

TEST_F(StandInSite, AnswersEverythingThatAStartUpAsksFor) {
    const std::string token = VeteranToken();
    const Json params = {{"lang", 1},       {"bookId", 1},      {"chapterId", 101}, {"currency", 4},
                         {"clientTime", 0}, {"accountType", 4}, {"choiceType", 1}};
    for (const char* path : {"player/get",
                             "player/calculateTimeDelta",
                             "geoip/country",
                             "offer/getPlayerOffers",
                             "offer/getOfferDescriptors",
                             "books/released",
                             "books/startBooks",
                             "books/oldBooks",
                             "products/all",
                             "profile/get",
                             "profile/loadProfileContent",
                             "progress/getProgress",
                             "progress/getBookProgress",
                             "bookCatalog/getLibraryPage",
                             "bookCatalog/getHomePage",
                             "bookCatalog/getTopMonth",
                             "bookOffer/getOfferBlock",
                             "bookOffer/getActiveOffers",
                             "bookOffer/getDiamondsOffer",
                             "abTest/getAbTestDescriptor",
                             "dailyPass/isEnabled",
                             "dailyPass/getNotActivated",
                             "choicePass/getAll",
                             "currency/getTiers",
                             "adGeneral/adSettings",
                             "news/getLastNews",
                             "characters/byBook",
                             "scripts/getScriptByDraft"}) {
        EXPECT_EQ(Post(path, params, token).Status, 200) << path;
    }
    EXPECT_EQ(Call("books/startBooks").size(), 2U);
}

TEST_F(StandInSite, ServesItsFilesAndNothingBeyondThem) {
    const std::pair<const char*, int> cases[] = {
        {"/descriptors/inapps.xml", 200},
        {"/assets/bundles/android/assetBundlesVersions.xml?r=1", 200},
        {"/mirror/current-6.4/bundles/ios/assetBundlesVersions.xml", 200},
        {"/assets/meta/assets/properties/properties.xml", 200},
        {"/assets/meta/assets", 404},
        {"/assets/meta/../books/lighthouse/book.json", 404},
        {"/descriptors/%2e%2e/players.json", 404},
        {"/assets/meta//etc/passwd", 404},
        {"/books/lighthouse/book.json", 404},
        {"/assets/bundles/android/./assetBundlesVersions.xml", 200},
        {"/assets/bundles/android//.//assetBundlesVersions.xml", 200},
        {"/descriptors/%2e/inapps.xml", 200},
        {"/assets/bundles/android/assetBundlesVersions.xml/", 404},
        {"/assets/bundles/android/x/../assetBundlesVersions.xml", 404},
        {"/assets/meta/./%2e%2e/books/lighthouse/book.json", 404},
        {"/descriptors/./../players.json", 404},
        {"/assets/meta/.", 404},
    };
    for (const auto& [target, status] : cases) {
        EXPECT_EQ(_server.Send("GET", target).Status, status) << target;
        EXPECT_EQ(_server.Send("HEAD", target).Status, status) << target;
    }
    const StandIn::Reply part = _server.Send("GET", "/descriptors/keys.xml", {}, "Range: bytes=2-4\r\n");
    EXPECT_EQ(part.Status, 206);
    EXPECT_EQ(part.Body, "xml");
}

// However a URL spells a file's name, the file is one to the server: served alike, and kept once.
TEST_F(StandInSite, EveryAliasOfAFileIsServedFromOneEntry) {
    const QByteArray file = "assetBundlesVersions.xml";
    const QByteArray bytes = _server.Send("GET", "/assets/bundles/android/" + file).Body;
    ASSERT_FALSE(bytes.isEmpty());
    const auto kept = [&] { return _server.Send("POST", "/test/filesKept").Parsed().get<int>(); };
    const int once = kept();
    for (int i = 1; i <= 100; ++i) {
        const QByteArray alias = "/assets/current-" + QByteArray::number(i) + "/bundles/ios/" +
                                 QByteArray("./").repeated(i % 7) + QByteArray("/").repeated(i % 5) + file;
        const StandIn::Reply reply = _server.Send("GET", alias);
        ASSERT_EQ(reply.Status, 200) << alias.toStdString();
        ASSERT_EQ(reply.Body, bytes) << alias.toStdString();
    }
    EXPECT_EQ(kept(), once);
}

TEST_F(StandInSite, TheConfigurationNamesTheServerAndKeepsOverrides) {
    _server.SetConfig("adGeneral.fakeAd", "false");
    _server.Restart();
    const std::string config = _server.Send("GET", "/config?platform=android").Body.toStdString();
    EXPECT_THAT(config, testing::HasSubstr("<apiUrl>" + _server.ApiUrl().toStdString() + "</apiUrl>"));
    EXPECT_THAT(config, testing::HasSubstr("<fakeAd>false</fakeAd>"));
    EXPECT_THAT(config, testing::Not(testing::HasSubstr("fakeAd=")));
    EXPECT_EQ(_server.Now(), NOON);
}

TEST_F(StandInSite, FaultsApplyInOrderAndOnlyADropActs) {
    const std::string token = VeteranToken();
    const auto apply = [&] { return Post("promo/apply", {{"promo", "COINS"}}, token); };
    const int coins = _server.Coins();
    _server.Fail("promo/*", 103, 1);
    _server.FailHttp("promo/apply", 502, 1);
    _server.Garbage("promo/apply", 1);
    _server.Drop("promo/apply");

    EXPECT_EQ(apply().Parsed()["code"], 103);
    EXPECT_EQ(apply().Status, 502);
    EXPECT_FALSE(Json::accept(apply().Body.toStdString()));
    EXPECT_EQ(_server.Coins(), coins);
    EXPECT_EQ(apply().Status, 0);
    EXPECT_EQ(_server.Coins(), coins + 100);
    EXPECT_EQ(apply().Parsed()["codeError"], 2);
    EXPECT_EQ(_server.Count("promo/apply"), 5);
    EXPECT_EQ(_server.Last("promo/apply").Param("promo"), "COINS");
}

// The server answers only as many requests at once as the processor runs; hung ones, more than that, wait aside and
// hold up nobody else.
TEST_F(StandInSite, HungRequestsAreLoggedHoldUpNoOtherAndAreServedOnceHealed) {
    const int hung = static_cast<int>(std::min(std::thread::hardware_concurrency() + 4, 48U));
    _server.Hang("config");
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < hung; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost("127.0.0.1", static_cast<quint16>(QUrl(_server.BaseUrl()).port()));
        clients.back()->write("GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_TRUE(clients.back()->waitForBytesWritten());
    }
    EXPECT_FALSE(clients.front()->waitForReadyRead(300));
    EXPECT_EQ(Post("player/get", {}, VeteranToken()).Status, 200);
    EXPECT_EQ(_server.Count("config"), hung);
    EXPECT_EQ(_server.Last("config").Status, 0);

    _server.Heal();
    for (const auto& client : clients) {
        ASSERT_TRUE(client->bytesAvailable() > 0 || client->waitForReadyRead());
        EXPECT_TRUE(client->readAll().startsWith("HTTP/1.1 200"));
    }
}

// The configuration needs no handler: it is answered while requests that hang hold more handler threads than the
// server keeps.
TEST_F(StandInSite, TheConfigurationIsAnsweredWhileEveryHandlerIsHeld) {
    constexpr int HUNG = 80;
    _server.Hang("descriptors/*");
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < HUNG; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost("127.0.0.1", static_cast<quint16>(QUrl(_server.BaseUrl()).port()));
        clients.back()->write("GET /descriptors/keys.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_TRUE(clients.back()->waitForBytesWritten());
    }
    EXPECT_FALSE(clients.back()->waitForReadyRead(300));

    const StandIn::Reply config = _server.Send("GET", "/config");
    EXPECT_EQ(config.Status, 200);
    EXPECT_TRUE(config.Body.contains("<config")) << config.Body.left(200).toStdString();
    EXPECT_EQ(_server.Send("GET", "/config?profile=editor").Status, 200);
    EXPECT_EQ(_server.Last("config").Status, 200);

    _server.Heal();
    for (const auto& client : clients) {
        ASSERT_TRUE(client->bytesAvailable() > 0 || client->waitForReadyRead());
        EXPECT_TRUE(client->readAll().startsWith("HTTP/1.1 200"));
    }
}

// A write that keeps its turn holds up the writers behind it, more of them than the server may have handler threads,
// and no reader: they wait aside on their share of the threads, or for one, and readers have the rest and see the
// database as the last commit left it until the write goes on.
TEST_F(StandInSite, ReadersAreAnsweredWhileWritersWaitForTheirTurn) {
    const std::string token = VeteranToken();
    const int coins = _server.Coins(2);
    const auto port = static_cast<quint16>(QUrl(_server.BaseUrl()).port());
    const auto post = [port](const QByteArray& path, const QByteArray& form, const std::string& bearer = "") {
        return PostOnItsOwnConnection(port, path, form, bearer);
    };
    _server.HoldWrite("promo/apply", 1);
    const std::unique_ptr<QTcpSocket> held = post("promo/apply", "promo=COINS", token);
    EXPECT_FALSE(held->waitForReadyRead(300));
    // Each sign-in writes a token pair.
    constexpr int waiting = 1100;
    std::vector<std::unique_ptr<QTcpSocket>> writers;
    for (int i = 0; i < waiting; ++i) {
        writers.push_back(post("auth/login", "userId=2&password=veteran"));
    }
    EXPECT_FALSE(writers.back()->waitForReadyRead(300));
    // Until the threads stop growing: every writer that has one waits on it for its turn.
    for (int threads = 0; threads != ThreadsOf(_server.ProcessId());) {
        threads = ThreadsOf(_server.ProcessId());
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    // Come whole, behind the writers' requests.
    const std::unique_ptr<QTcpSocket> reader = post("player/get", "", token);
    ASSERT_TRUE(reader->waitForReadyRead());
    EXPECT_TRUE(reader->readAll().startsWith("HTTP/1.1 200"));
    const StandIn::Reply read = Post("player/get", {}, token);
    EXPECT_EQ(read.Status, 200);
    EXPECT_EQ(read.Parsed()["coinCount"], coins);
    EXPECT_EQ(_server.Send("GET", "/config").Status, 200);
    EXPECT_EQ(_server.Last("promo/apply").Status, 0);

    _server.Heal();
    for (const auto& client : writers) {
        ASSERT_TRUE(client->bytesAvailable() > 0 || client->waitForReadyRead());
        EXPECT_TRUE(client->readAll().startsWith("HTTP/1.1 200"));
    }
    ASSERT_TRUE(held->bytesAvailable() > 0 || held->waitForReadyRead());
    EXPECT_TRUE(held->readAll().startsWith("HTTP/1.1 200"));
    EXPECT_EQ(_server.Coins(2), coins + 100);
}

// Sign-ins of a device that is registered write a token pair, and those of one that is not only read: however the
// requests of the path alternate, the writers among them are known before they are given threads, and take no more
// than theirs, so that while a write keeps its turn, readers still find threads.
TEST_F(StandInSite, TheWritersShareOfThreadsHoldsHoweverTheirPathsRequestsAlternate) {
    const std::string token = VeteranToken();
    const auto port = static_cast<quint16>(QUrl(_server.BaseUrl()).port());
    _server.HoldWrite("promo/apply", 1);
    const std::unique_ptr<QTcpSocket> held = PostOnItsOwnConnection(port, "promo/apply", "promo=COINS", token);
    EXPECT_FALSE(held->waitForReadyRead(300));
    // More writers than the server may have threads, each between two sign-ins of devices that nobody registered.
    constexpr int SIGN_INS = 2400;
    const auto signIn = [&](const QByteArray& device) {
        const QByteArray proof = QCryptographicHash::hash(device + "_standin", QCryptographicHash::Md5).toHex();
        return PostOnItsOwnConnection(port, "auth/authenticate",
                                      "accountId=" + device + "&accountType=1&deviceToken=" + proof, "");
    };
    std::vector<std::unique_ptr<QTcpSocket>> writers;
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    for (int i = 0; i < SIGN_INS; ++i) {
        if (i % 2 == 0) {
            writers.push_back(signIn("phone"));
        } else {
            strangers.push_back(signIn("stranger-" + QByteArray::number(i)));
        }
    }
    for (int threads = 0; threads != ThreadsOf(_server.ProcessId());) {
        threads = ThreadsOf(_server.ProcessId());
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    const std::unique_ptr<QTcpSocket> reader = PostOnItsOwnConnection(port, "player/get", "", token);
    ASSERT_TRUE(reader->waitForReadyRead());
    EXPECT_TRUE(reader->readAll().startsWith("HTTP/1.1 200"));

    _server.Heal();
    for (const auto& client : writers) {
        ASSERT_TRUE(client->bytesAvailable() > 0 || client->waitForReadyRead());
        EXPECT_TRUE(client->readAll().startsWith("HTTP/1.1 200"));
    }
    // The strangers' sign-ins, once the path writes, wait in the writers' line, and are answered in turn.
    for (const auto& client : strangers) {
        ASSERT_TRUE(client->bytesAvailable() > 0 || client->waitForReadyRead());
        EXPECT_TRUE(client->readAll().startsWith("HTTP/1.1 200"));
    }
    ASSERT_TRUE(held->bytesAvailable() > 0 || held->waitForReadyRead());
}

// Memory that runs short fails the request that met it, with an answer that its client sends again, and nothing else:
// not the writers' line that it was joining, nor the handlers that answer after it.
TEST_F(StandInSite, AnAllocationThatFailsFailsItsOwnRequestAlone) {
    const std::string token = VeteranToken();
    const auto port = static_cast<quint16>(QUrl(_server.BaseUrl()).port());
    const auto post = [port](const QByteArray& path, const QByteArray& form, const std::string& bearer = "") {
        return PostOnItsOwnConnection(port, path, form, bearer);
    };
    const auto answer = [](QTcpSocket& client) {
        EXPECT_TRUE(client.bytesAvailable() > 0 || client.waitForReadyRead());
        return client.readAll();
    };
    _server.FailAllocation("player/get", "form");
    const StandIn::Reply refused = Post("player/get", {{"lang", "en"}}, token);
    EXPECT_EQ(refused.Status, 503);
    EXPECT_FALSE(refused.Parsed().contains("code")) << refused.Body.toStdString();
    EXPECT_EQ(Post("player/get", {{"lang", "en"}}, token).Status, 200);

    // A sign-in that joins the writers' line behind a held write, and meets no memory as it stands aside.
    _server.HoldWrite("promo/apply", 1);
    const std::unique_ptr<QTcpSocket> held = post("promo/apply", "promo=COINS", token);
    EXPECT_FALSE(held->waitForReadyRead(300));
    _server.FailAllocation("auth/login", "dispatch");
    const std::unique_ptr<QTcpSocket> failed = post("auth/login", "userId=2&password=veteran");
    std::vector<std::unique_ptr<QTcpSocket>> readers;
    for (int i = 0; i < 100; ++i) {
        readers.push_back(post("player/get", "", token));
    }
    for (const auto& reader : readers) {
        EXPECT_TRUE(answer(*reader).startsWith("HTTP/1.1 200"));
    }
    _server.Heal();
    EXPECT_TRUE(answer(*held).startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(answer(*failed).startsWith("HTTP/1.1 200"));
    std::vector<std::unique_ptr<QTcpSocket>> after;
    for (int i = 0; i < 100; ++i) {
        after.push_back(
            post(i % 2 == 0 ? "player/get" : "auth/login", i % 2 == 0 ? "" : "userId=2&password=veteran", token));
    }
    for (const auto& client : after) {
        EXPECT_TRUE(answer(*client).startsWith("HTTP/1.1 200"));
    }
}

TEST_F(StandInSite, AFormOfMoreFieldsThanAnyPathTakesIsRefusedAtOnce) {
    const QByteArray authorization = "Authorization: Bearer " + QByteArray::fromStdString(VeteranToken()) + "\r\n";
    const auto fields = [](int count) {
        QByteArrayList pairs;
        for (int i = 0; i < count; ++i) {
            pairs << "f" + QByteArray::number(i) + "=1";
        }
        return pairs.join('&');
    };
    EXPECT_EQ(_server.SendForm("POST", "/api/player/get", fields(200), authorization).Status, 200);
    // Refused in time that grows with the form, read once: not field by field over the fields before.
    const auto refuse = [&](int count) {
        EXPECT_EQ(_server.SendForm("POST", "/api/player/get", fields(count), authorization).Parsed()["code"], 201);
        // Too many fields, or a body longer than a download takes.
        const int status = _server.SendForm("GET", "/pyx/purchase/?a=1", fields(count)).Status;
        EXPECT_TRUE(status == 400 || status == 413) << status;
    };
    EXPECT_LT(TenfoldGrowth(refuse, 4'000, 3, Timed::ON_THE_CLOCK), LINEAR_GROWTH);
}

TEST_F(StandInSite, IdleConnectionsHoldNoThreadAndDelayNoRequest) {
    const auto port = static_cast<quint16>(QUrl(_server.BaseUrl()).port());
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 500; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost("127.0.0.1", port);
        ASSERT_TRUE(idle.back()->waitForConnected());
    }
    // Two requests in one write: the second waits in the connection's buffer.
    QTcpSocket client;
    client.connectToHost("127.0.0.1", port);
    client.write("GET /descriptors/keys.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\nGET /config HTTP/1.1\r\nHost: "
                 "127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answers;
    while (client.waitForReadyRead(1000)) {
        answers += client.readAll();
    }
    EXPECT_EQ(answers.count("HTTP/1.1 200 OK"), 2);

    QFile status("/proc/" + QString::number(_server.ProcessId()) + "/status");
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray text = status.readAll();
    const qsizetype threads = text.indexOf("Threads:") + 8;
    EXPECT_LT(text.mid(threads, text.indexOf('\n', threads) - threads).trimmed().toInt(), 100);
}

// Each slow client sends its request's head a byte at a time, faster than any one read gives up, as long as it is let.
TEST_F(StandInSite, ClientsThatSendTheirRequestsByTheByteHoldNoThreadAndAreClosedAtTheDeadline) {
    constexpr int SLOW_CLIENTS = 200;
    constexpr int ROUNDS = 30;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(QUrl(_server.BaseUrl()).port()), .sin_addr = {}};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::vector<int> slow;
    for (int i = 0; i < SLOW_CLIENTS; ++i) {
        slow.push_back(::socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_EQ(::connect(slow.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    const std::string head = "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(ROUNDS, 'x');
    std::atomic<int> round = 0;
    std::vector<bool> closed(SLOW_CLIENTS, false);
    std::thread trickle([&] {
        for (; round < ROUNDS; ++round) {
            for (int i = 0; i < SLOW_CLIENTS; ++i) {
                char byte = 0;
                closed[i] = closed[i] || ::recv(slow[i], &byte, 1, MSG_DONTWAIT) == 0 ||
                            ::send(slow[i], &head[round], 1, MSG_NOSIGNAL) < 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    while (round < 2) {
        std::this_thread::yield();
    }
    EXPECT_EQ(_server.Send("GET", "/config").Status, 200);
    EXPECT_LT(round, ROUNDS) << "answered only once the slow clients had stopped";
    trickle.join();
    EXPECT_EQ(std::ranges::count(closed, true), SLOW_CLIENTS);
    for (const int socket : slow) {
        ::close(socket);
    }
}

TEST(StandInProgram, APatchBeforeTheFirstRegistrationIsForNewPlayers) {
    StandIn server;
    server.SetKeys(1);
    server.AddAccrual({{"keysCount", 3}});
    const int player = server.CreatePlayer("phone");
    EXPECT_EQ(server.Keys(player), 1);
    EXPECT_EQ(server.Player(player)["accruals"].size(), 1U);
}

TEST(StandInProgram, HasNoTestControlsUnlessAskedTo) {
    const QTemporaryDir data;
    QProcess server;
    server.start(BuildPath("bin/taleon-standin"), {"--port", "0", "--data-dir", data.path()});
    ASSERT_TRUE(server.waitForReadyRead());
    QTcpSocket client;
    client.connectToHost("127.0.0.1", static_cast<quint16>(QUrl(server.readLine().trimmed()).port()));
    client.write("POST /test/clock HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(client.waitForReadyRead());
    EXPECT_TRUE(client.readAll().startsWith("HTTP/1.1 404"));
    server.kill();
    server.waitForFinished();
}

// The glossary check's two outside services, as the editor's configuration names them.
TEST_F(StandInSite, TheGlossaryServicesAnswerFromTheirTablesAtTheConfiguredAddresses) {
    const std::string config = _server.Send("GET", "/config?profile=editor").Body.toStdString();
    const std::string base = _server.BaseUrl().toStdString();
    EXPECT_NE(config.find("<geocodeUrl>" + base + "/geocode</geocodeUrl>"), std::string::npos);
    EXPECT_NE(config.find("<machineTranslationUrl>" + base + "/mtranslate</machineTranslationUrl>"), std::string::npos);

    EXPECT_EQ(_server.Send("GET", "/geocode/search?q=%D0%9C%D0%BE%D1%81%D0%BA%D0%B2%D0%B0&format=json").Body,
              R"([{"name":"Москва","addresstype":"city"}])");
    EXPECT_EQ(_server.Send("GET", "/geocode/search?q=Nowhere&format=json").Body, "[]");
    EXPECT_EQ(
        _server.Send("GET", "/mtranslate/api/ajaxfetch?q=%D0%BF%D0%BE%D0%B5%D0%B7%D0%B4&langpair=ru%7Cde&mtonly=1")
            .Body,
        R"({"responseData":{"translatedText":"Zug"},"responseStatus":200})");
    EXPECT_EQ(_server.Send("GET", "/mtranslate/api/ajaxfetch?q=xyz&langpair=ru%7Cde&mtonly=1").Body,
              R"({"responseData":{"translatedText":""},"responseStatus":200})");
}

} // namespace
} // namespace Taleon
