#include "standin/StandInTest.h"

#include "support/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>

#include <arpa/inet.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

namespace Taleon {
namespace {

constexpr int INVALID_REQUEST_PARAMS = 201;
constexpr std::size_t MB = std::size_t{1} << 20;
/// Far longer than any answer takes, so that a busy machine never reaches it.
constexpr int PATIENCE_MS = 30'000;
/// For a crowd of requests of megabytes, whose handlers read and write each of those megabytes: the test build takes
/// seconds over each on a quiet machine, and some ten times as long on a busy one.
constexpr int CROWD_PATIENCE_MS = 300'000;

/// A raw connection, for what no HTTP client of ours would send.
class RawClient {
public:
    explicit RawClient(int port, int receiveBuffer = 0) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer > 0) {
            ::setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return _connected; }

    bool Send(std::string_view bytes) const {
        return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Sends what the socket takes at once, and says how much that was.
    std::size_t SendSome(std::string_view bytes) const {
        const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }

    /// Everything until the server closes, or until it has been silent for the patience.
    std::string ReadToClose(int patienceMs = PATIENCE_MS) const {
        std::string bytes;
        std::array<char, 65536> buffer{};
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        while (::poll(&watched, 1, patienceMs) > 0) {
            const ssize_t count = ::recv(_socket, buffer.data(), buffer.size(), 0);
            if (count <= 0) {
                _closed = true;
                break;
            }
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    /// One answer whole, head and body; empty where the connection ends before it.
    std::string ReadAnswer() const { return ReadSlowly(65536, std::chrono::milliseconds(0)); }

    /// One answer whole, read a step at a time with a pause after each, as a slow link takes it; empty where the
    /// connection ends before it.
    std::string ReadSlowly(std::size_t step, std::chrono::milliseconds pause) const {
        std::string bytes;
        std::vector<char> buffer(step);
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        while (::poll(&watched, 1, PATIENCE_MS) > 0) {
            const ssize_t count = ::recv(_socket, buffer.data(), buffer.size(), 0);
            if (count <= 0) {
                return {};
            }
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
            const std::size_t headEnd = bytes.find("\r\n\r\n");
            const std::size_t length = bytes.find("Content-Length: ");
            if (headEnd != std::string::npos && length < headEnd &&
                bytes.size() >= headEnd + 4 + std::stoul(bytes.substr(length + 16))) {
                return bytes;
            }
            if (pause.count() > 0) {
                std::this_thread::sleep_for(pause);
            }
        }
        return {};
    }

    /// Whether the server has closed or reset the connection, reading what it sent before, without waiting.
    bool ClosedByServer() const {
        std::array<char, 65536> buffer{};
        ssize_t count = 0;
        while ((count = ::recv(_socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
        }
        return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    /// Whether the server has broken the connection off, without reading anything of what it sent.
    bool BrokenOff() const {
        pollfd watched{.fd = _socket, .events = 0, .revents = 0};
        return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLERR | POLLHUP)) != 0;
    }

    /// Whether the server has sent something that waits to be read, without reading it.
    bool HasData() const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return ::poll(&watched, 1, 0) > 0 && (watched.revents & POLLIN) != 0;
    }

    bool WasClosed() const { return _closed; }

    /// What the server has sent so far, without waiting.
    std::string Available() const {
        std::string bytes;
        std::array<char, 65536> buffer{};
        ssize_t count = 0;
        while ((count = ::recv(_socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

private:
    int _socket;
    bool _connected = false;
    mutable bool _closed = false;
};

int Answers(const std::string& bytes) {
    int count = 0;
    for (std::size_t at = bytes.find("HTTP/1.1 "); at != std::string::npos; at = bytes.find("HTTP/1.1 ", at + 1)) {
        ++count;
    }
    return count;
}

std::size_t ResidentBytes(qint64 processId) {
    QFile status("/proc/" + QString::number(processId) + "/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray text = status.readAll();
    const qsizetype start = text.indexOf("VmRSS:") + 6;
    return static_cast<std::size_t>(
               text.mid(start, text.indexOf('\n', start) - start).trimmed().split(' ')[0].toLongLong()) *
           1024;
}

std::size_t Growth(std::size_t before, std::size_t after) {
    return after > before ? after - before : 0;
}

std::string Head(const std::string& path, const std::string& token, std::size_t length) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           (token.empty() ? "" : "Authorization: Bearer " + token + "\r\n") +
           "Connection: close\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

class StandInHostileClients : public StandInTest {
protected:
    int Port() const { return QUrl(_server.BaseUrl()).port(); }

    /// The access token of a new player on the device `name`.
    std::string Register(const std::string& name) {
        const QByteArray proof =
            QCryptographicHash::hash(QByteArray::fromStdString(name + "_standin"), QCryptographicHash::Md5).toHex();
        return Post("auth/register", {{"accountId", name}, {"accountType", 1}, {"deviceToken", proof.toStdString()}})
            .Parsed()["tokenPair"]["accessToken"];
    }
};

TEST_F(StandInHostileClients, ARequestThatHttpDoesNotReadOneWayIsRefusedAndItsConnectionClosed) {
    const std::string next = "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string post = "POST /test/clock HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string get = "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const auto method = [](const std::string& name) { return name + " /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; };
    using namespace std::string_literals;
    struct Case {
        const char* Name;
        std::string Request;
        const char* Status;
    };
    const std::vector<Case> cases{
        {"a length and chunks", post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400"},
        {"chunks and a length", post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n", "400"},
        {"two lengths", post + "Content-Length: 0\r\nContent-Length: 24\r\n\r\n", "400"},
        {"two equal lengths", post + "Content-Length: 0\r\nContent-Length: 0\r\n\r\n", "400"},
        {"a signed length", post + "Content-Length: +0\r\n\r\n", "400"},
        {"a length of two numbers", post + "Content-Length: 0 24\r\n\r\n", "400"},
        {"a length past any number", post + "Content-Length: 99999999999999999999999\r\n\r\n", "400"},
        {"an encoding that is not chunks", post + "Transfer-Encoding: gzip\r\n\r\n", "501"},
        {"a chunk size that is no number", post + "Transfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n", "400"},
        {"a chunk longer than its size", post + "Transfer-Encoding: chunked\r\n\r\n1\r\nab\r\n0\r\n\r\n", "400"},
        {"a line folded in the head", post + "Content-Length: 0\r\n X-Folded: 1\r\n\r\n", "400"},
        {"a line folded onto a field of no meaning", get + "X-A: 1\r\n\tfolded\r\n\r\n", "400"},
        {"a blank before the first field", "GET /config HTTP/1.1\r\n Host: 127.0.0.1\r\n\r\n", "400"},
        {"no version", "GET /config\r\n\r\n", "400"},
        // A lenient proxy in front would pass the length on, and the body would run as a second request.
        {"a NUL in a header's name", get + "Content-Length\0: 12\r\n\r\n"s, "400"},
        {"a parenthesis in a header's name", get + "X-(a): 1\r\n\r\n", "400"},
        {"a NUL in a header's value", get + "X-A: a\0b\r\n\r\n"s, "400"},
        {"a bare CR in a header's value", get + "X-A: a\rb\r\n\r\n", "400"},
        {"no Host", "GET /config HTTP/1.1\r\n\r\n", "400"},
        {"two Hosts", get + "Host: 127.0.0.1\r\n\r\n", "400"},
        {"a Host with a path", "GET /config HTTP/1.1\r\nHost: 127.0.0.1/x\r\n\r\n", "400"},
        {"a blank before a chunk's size", post + "Transfer-Encoding: chunked\r\n\r\n 5\r\nnow=1\r\n0\r\n\r\n", "400"},
        {"a blank after a chunk's size", post + "Transfer-Encoding: chunked\r\n\r\n5 \r\nnow=1\r\n0\r\n\r\n", "400"},
        {"chunks in HTTP/1.0",
         "POST /test/clock HTTP/1.0\r\nTransfer-Encoding: chunked\r\nConnection: keep-alive\r\n\r\n0\r\n\r\n", "400"},
        {"a method of no path", method("FOO"), "501"},
        {"DELETE", method("DELETE"), "501"},
        {"TRACE", method("TRACE"), "501"},
        {"a close among other options", get + "Connection: close, TE\r\nTE: trailers\r\n\r\n", "200"},
    };
    for (const Case& test : cases) {
        RawClient client(Port());
        ASSERT_TRUE(client.Send(test.Request + next)) << test.Name;
        const std::string answers = client.ReadToClose();
        EXPECT_TRUE(answers.starts_with(std::string("HTTP/1.1 ") + test.Status)) << test.Name << ": " << answers;
        EXPECT_EQ(Answers(answers), 1) << test.Name << ": the request after it was served";
        EXPECT_TRUE(client.WasClosed()) << test.Name;
    }
    // Read one way, chunks and the request after them are served, and so is a target in absolute form.
    RawClient client(Port());
    ASSERT_TRUE(client.Send(
        post + "Transfer-Encoding: chunked\r\n\r\n3;x=y\r\nnow\r\n2\r\n=0\r\n0\r\nX-Trailer: 1\r\n\r\n" + "GET " +
        _server.BaseUrl().toStdString() + "/config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    const std::string answers = client.ReadToClose();
    EXPECT_EQ(Answers(answers), 2) << answers;
    EXPECT_NE(answers.find("<config>"), std::string::npos) << answers;
    EXPECT_EQ(answers.find("HTTP/1.1 200 OK"), 0U) << answers;
}

// An interim answer is HTTP/1.1's: a client of HTTP/1.0 sends its body unasked, and gets one answer, the final one.
TEST_F(StandInHostileClients, OnlyAClientOfHttp11IsToldToSendItsBody) {
    for (const char* version : {"HTTP/1.1", "HTTP/1.0"}) {
        RawClient client(Port());
        ASSERT_TRUE(client.Send(std::string("POST /test/clock ") + version +
                                "\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nConnection: close\r\n"
                                "Content-Length: 5\r\n\r\n"));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::string interim = client.Available();
        EXPECT_EQ(interim, version == std::string("HTTP/1.1") ? "HTTP/1.1 100 Continue\r\n\r\n" : "") << version;
        ASSERT_TRUE(client.Send("x=abc"));
        const std::string answer = client.ReadToClose();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << version << ": " << answer.substr(0, 200);
        EXPECT_EQ(Answers(answer), 1) << version << ": " << answer.substr(0, 200);
    }
}

TEST_F(StandInHostileClients, ARangeIsServedAsHttpSays) {
    const QByteArray whole = _server.Send("GET", "/descriptors/keys.xml").Body;
    ASSERT_GT(whole.size(), 10);
    const auto size = static_cast<std::size_t>(whole.size());
    const std::string total = "/" + std::to_string(size);
    struct Case {
        std::string Range;
        int Status;
        std::string Part;
        std::string ContentRange;
    };
    const std::string text = whole.toStdString();
    std::vector<Case> cases{
        {"bytes=2-4", 206, text.substr(2, 3), "bytes 2-4" + total},
        {"bytes=" + std::to_string(size - 2) + "-9999", 206, text.substr(size - 2),
         "bytes " + std::to_string(size - 2) + "-" + std::to_string(size - 1) + total},
        {"bytes=-3", 206, text.substr(size - 3),
         "bytes " + std::to_string(size - 3) + "-" + std::to_string(size - 1) + total},
        {"bytes=" + std::to_string(size) + "-", 416, "", "bytes */" + std::to_string(size)},
        {"bytes=9000-9001", 416, "", "bytes */" + std::to_string(size)},
        {"bytes=4-2", 200, text, ""},
        {"bytes=0-1,4-5", 200, text, ""},
        {"lines=0-1", 200, text, ""},
    };
    // Ranges are GET's alone: a POST is answered whole, here the time of a clock that stands.
    _server.Send("POST", "/test/clock", {{"frozen", true}});
    const std::string clock = _server.Send("POST", "/test/clock").Body.toStdString();
    ASSERT_GT(clock.size(), 4U);
    cases.push_back({"bytes=0-1", 200, clock, ""});
    for (const Case& test : cases) {
        RawClient client(Port());
        const bool post = &test == &cases.back();
        ASSERT_TRUE(client.Send(std::string(post ? "POST /test/clock" : "GET /descriptors/keys.xml") +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nRange: " + test.Range +
                                "\r\n\r\n"));
        const std::string answer = client.ReadToClose();
        const std::size_t headEnd = answer.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos) << test.Range;
        const std::string head = answer.substr(0, headEnd);
        EXPECT_TRUE(head.starts_with("HTTP/1.1 " + std::to_string(test.Status))) << test.Range << ": " << head;
        EXPECT_EQ(answer.substr(headEnd + 4), test.Part) << test.Range;
        EXPECT_NE(head.find("Content-Length: " + std::to_string(test.Part.size()) + "\r\n"), std::string::npos)
            << test.Range << ": " << head;
        if (!test.ContentRange.empty()) {
            EXPECT_NE(head.find("Content-Range: " + test.ContentRange), std::string::npos)
                << test.Range << ": " << head;
        }
    }
}

/// A server as players meet it, without the test controls, which read every body for their log, unless they are asked
/// for. Its error output is kept apart, for the test to read.
class PlainServer {
public:
    /// `openFiles` bounds the descriptors that the server may hold, where it is not 0.
    explicit PlainServer(rlim_t openFiles = 0, bool withTestControls = false) {
        if (openFiles > 0) {
            _process.setChildProcessModifier([openFiles] {
                const rlimit limit{.rlim_cur = openFiles, .rlim_max = openFiles};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        }
        QStringList arguments{"--port", "0", "--data-dir", _data.path()};
        if (withTestControls) {
            arguments << "--test-controls";
        }
        _process.start(BuildPath("bin/taleon-standin"), arguments);
        _process.waitForReadyRead(PATIENCE_MS);
        _port = QUrl(_process.readLine().trimmed()).port();
    }
    ~PlainServer() {
        _process.kill();
        _process.waitForFinished();
    }
    PlainServer(const PlainServer&) = delete;
    PlainServer& operator=(const PlainServer&) = delete;

    int Port() const { return _port; }

    /// Waits for the server to end by itself, and says whether it has ended with a status that is not zero.
    bool Failed() {
        return _process.waitForFinished(PATIENCE_MS) && _process.exitStatus() == QProcess::NormalExit &&
               _process.exitCode() != 0;
    }
    bool Running() const { return _process.state() == QProcess::Running; }

    /// Ends the server if it still runs, and answers what it wrote on its error output. A line that a thread of the
    /// server writes after its client has its answer is `awaited` a while before the end, so that the kill takes no
    /// line with it.
    std::string End(const std::string& awaited = "") {
        std::string error;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
        while (!awaited.empty() && Running() && error.find(awaited) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            _process.waitForReadyRead(100);
            error += _process.readAllStandardError().toStdString();
        }
        _process.kill();
        _process.waitForFinished(PATIENCE_MS);
        return error + _process.readAllStandardError().toStdString();
    }

    std::string PlayerToken() const {
        const QByteArray proof = QCryptographicHash::hash("plain-phone_standin", QCryptographicHash::Md5).toHex();
        const std::string form = "accountId=plain-phone&accountType=1&deviceToken=" + proof.toStdString();
        RawClient client(_port);
        client.Send(Head("/api/auth/register", "", form.size()) + form);
        const std::string answer = client.ReadToClose();
        return StandIn::Json::parse(answer.substr(answer.find("\r\n\r\n") + 4))["tokenPair"]["accessToken"];
    }

private:
    QTemporaryDir _data;
    QProcess _process;
    int _port = 0;
};

// Each request sends its head alone and promises a body that never comes: only an admitted one waits for it.
TEST(StandInBodies, ABodyIsReadOnlyOnceItsPathAndTokenAreKnownAndWithinWhatThePathTakes) {
    const PlainServer server;
    const std::string token = server.PlayerToken();
    struct Case {
        const char* Name;
        std::string Path;
        std::string Token;
        std::size_t Length;
        /// The start of the answer that comes before the body; empty where the server waits for the body.
        std::string Refusal;
    };
    const std::vector<Case> cases{
        {"no token", "/api/progress/updateStoryState", "", 10 * MB, R"({"code":101,)"},
        {"a token that is none", "/api/progress/updateStoryState", "made-up", 10 * MB, R"({"code":101,)"},
        {"a player's token on the editor's path", "/editor-api/scripts/save", token, 10 * MB, R"({"code":101,)"},
        {"no such path", "/api/no/such", token, 10 * MB, R"({"code":401,)"},
        {"more than a state", "/api/progress/updateStoryState", token, 14 * MB, R"({"code":201,)"},
        {"more than a form", "/api/player/get", token, 2 * MB, R"({"code":201,)"},
        {"a state", "/api/progress/updateStoryState", token, 10 * MB, ""},
    };
    for (const Case& test : cases) {
        RawClient client(server.Port());
        ASSERT_TRUE(client.Send(Head(test.Path, test.Token, test.Length))) << test.Name;
        if (test.Refusal.empty()) {
            // Admitted: the server waits for the body, and takes it.
            const std::string form = "bookId=1&state=" + std::string(test.Length - 15, 'a');
            ASSERT_TRUE(client.Send(form)) << test.Name;
            EXPECT_TRUE(client.ReadToClose().starts_with("HTTP/1.1 ")) << test.Name;
            continue;
        }
        const std::string answer = client.ReadToClose();
        EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4, test.Refusal.size()), test.Refusal)
            << test.Name << ": " << answer.substr(0, 300);
        EXPECT_TRUE(client.WasClosed()) << test.Name;
    }
    const std::string tooLong = [&] {
        RawClient client(server.Port());
        client.Send(Head("/api/progress/updateStoryState", token, 14 * MB));
        return client.ReadToClose();
    }();
    EXPECT_NE(tooLong.find("the request is longer than its path takes: at most 13 MB"), std::string::npos) << tooLong;
}

// Each client promises a state of 12 MB and sends as much of it as its socket takes: the server reads only as many of
// them at once as the bound for bodies in flight holds, and answers others meanwhile.
TEST_F(StandInHostileClients, BodiesInFlightHaveOneBoundForTheWholeServer) {
    constexpr int CLIENTS = 40;
    constexpr std::size_t PROMISED = 12 * MB;
    constexpr std::size_t SENT = 8 * MB;
    const std::string token = VeteranToken();
    const std::size_t before = ResidentBytes(_server.ProcessId());
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < CLIENTS; ++i) {
        clients.push_back(std::make_unique<RawClient>(Port()));
        ASSERT_TRUE(clients.back()->Send(Head("/api/progress/updateStoryState", token, PROMISED)));
    }
    const std::string chunk(256 * 1024, 'a');
    std::vector<std::size_t> sent(CLIENTS, 0);
    // Until no socket takes more for a while: those that the server reads take all of it, the others fill their
    // buffers.
    for (int stillRounds = 0; stillRounds < 3;) {
        bool moved = false;
        for (int i = 0; i < CLIENTS; ++i) {
            if (sent[i] < SENT) {
                const std::size_t taken = clients[i]->SendSome(std::string_view(chunk).substr(0, SENT - sent[i]));
                sent[i] += taken;
                moved = moved || taken > 0;
            }
        }
        stillRounds = moved ? 0 : stillRounds + 1;
        if (!moved) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    const std::size_t held = Growth(before, ResidentBytes(_server.ProcessId()));
    EXPECT_EQ(_server.Send("GET", "/config").Status, 200);
    // Unbounded, the server would hold what every client sent: 320 MB.
    EXPECT_LT(held, 160 * MB) << "resident grew by " << held / MB << " MB";
}

// Ten clients promise a body of 12 MB at once: the room for long bodies holds four, and the others are told at once to
// send again, with no API code that would make the client give up, never left unanswered; once the four are served, a
// refused one is taken.
TEST_F(StandInHostileClients, ABodyWithoutRoomIsAnsweredAtOnceAndToldWhenToSendAgain) {
    constexpr int CLIENTS = 10;
    constexpr int ROOM_FOR = 4;
    constexpr std::size_t PROMISED = 12 * MB;
    const std::string token = VeteranToken();
    const std::string form = "bookId=1&state=" + std::string(PROMISED - 15, 'a');
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < CLIENTS; ++i) {
        clients.push_back(std::make_unique<RawClient>(Port()));
        ASSERT_TRUE(clients.back()->Send(Head("/api/progress/updateStoryState", token, PROMISED)));
    }
    // The refused are answered as soon as their heads are read; give the others a moment more to be answered wrongly.
    std::vector<std::string> answers(CLIENTS);
    const auto answered = [&] {
        return std::ranges::count_if(answers, [](const auto& bytes) { return !bytes.empty(); });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
    while (answered() < CLIENTS - ROOM_FOR && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (int i = 0; i < CLIENTS; ++i) {
            answers[i] += clients[i]->Available();
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<RawClient*> admitted;
    std::vector<std::string> refusals;
    for (int i = 0; i < CLIENTS; ++i) {
        answers[i] += clients[i]->Available();
        if (answers[i].empty()) {
            admitted.push_back(clients[i].get());
        } else {
            refusals.push_back(answers[i]);
        }
    }
    ASSERT_EQ(admitted.size(), ROOM_FOR);
    for (const std::string& refusal : refusals) {
        EXPECT_TRUE(refusal.starts_with("HTTP/1.1 503 ")) << refusal.substr(0, 300);
        EXPECT_NE(refusal.find("\r\nRetry-After: 1\r\n"), std::string::npos) << refusal.substr(0, 300);
        EXPECT_NE(refusal.find("\r\n\r\n{\"message\":\"the server has no room"), std::string::npos)
            << refusal.substr(0, 300);
    }
    // All at once, within the time that a request has to arrive; then each handler reads a form of megabytes.
    std::vector<std::string> served(admitted.size());
    std::vector<std::thread> senders;
    for (std::size_t i = 0; i < admitted.size(); ++i) {
        senders.emplace_back([&, i] {
            admitted[i]->Send(form);
            served[i] = admitted[i]->ReadToClose(CROWD_PATIENCE_MS);
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    for (const std::string& answer : served) {
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 ") && !answer.starts_with("HTTP/1.1 503")) << answer.substr(0, 300);
    }
    RawClient again(Port());
    ASSERT_TRUE(again.Send(Head("/api/progress/updateStoryState", token, PROMISED) + form));
    const std::string answer = again.ReadToClose(CROWD_PATIENCE_MS);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 ") && !answer.starts_with("HTTP/1.1 503")) << answer.substr(0, 300);
}

// Strangers promise registrations and never send them, holding all the room for bodies that they may: long ones, short
// ones (of no more than comes whole with a head), or both; or they promise saves with the token of a device that they
// have registered, as anyone may. A player's short requests are served all the same, whether their bodies come with
// their heads or after them, and so is a stranger's short body once it has come; a long one is told to come again.
TEST(StandInBodies, HoldersOfBodiesOfAnyLengthAndAnyTokenRefuseNoPlayersRequest) {
    constexpr std::size_t SHORT = 64 * 1024;
    struct Crowd {
        int Long = 0;
        int Short = 0;
        bool WithToken = false;
    };
    const std::vector<Crowd> crowds = {
        {.Long = 70}, {.Short = 1100}, {.Long = 70, .Short = 300}, {.Short = 1100, .WithToken = true}};
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < 1200) {
        GTEST_SKIP() << "this process may not open 1,200 connections";
    }
    own.rlim_cur = own.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &own);
    // Without test controls, under which every body is read: a token opens its path here as it does for the game.
    const PlainServer server;
    const std::string token = server.PlayerToken();
    const auto send = [&](const std::string& path, const std::string& who, const std::string& form, bool split) {
        RawClient client(server.Port());
        client.Send(Head(path, who, form.size()) + (split ? "" : form));
        if (split) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            client.Send(form);
        }
        return client.ReadToClose();
    };
    const std::string book = "bookId=1";
    ASSERT_TRUE(send("/api/progress/read", token, book, false).starts_with("HTTP/1.1 200 "));
    const std::string holder = [&] {
        const QByteArray proof = QCryptographicHash::hash("holder_standin", QCryptographicHash::Md5).toHex();
        const std::string answer =
            send("/api/auth/register", "", "accountId=holder&accountType=1&deviceToken=" + proof.toStdString(), false);
        return StandIn::Json::parse(answer.substr(answer.find("\r\n\r\n") + 4))["tokenPair"]["accessToken"]
            .get<std::string>();
    }();
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(std::to_string(crowd.Long) + " long, " + std::to_string(crowd.Short) + " short" +
                     (crowd.WithToken ? ", with a token" : ""));
        std::vector<std::unique_ptr<RawClient>> holders;
        for (int i = 0; i < crowd.Long + crowd.Short; ++i) {
            holders.push_back(std::make_unique<RawClient>(server.Port()));
            ASSERT_TRUE(holders.back()->Send(crowd.WithToken
                                                 ? Head("/api/progress/updateStoryState", holder, SHORT)
                                                 : Head("/api/auth/register", "", i < crowd.Long ? MB : SHORT)));
        }
        // The holders are admitted, and hold their room, once a request after them has been answered.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (const bool split : {false, true}) {
            for (const std::string& form : {book, book + "&pad=" + std::string(60'000, 'a')}) {
                const std::string served = send("/api/progress/getBookProgress", token, form, split);
                EXPECT_TRUE(served.starts_with("HTTP/1.1 200 "))
                    << form.size() << " bytes, split " << split << ": " << served.substr(0, 300);
            }
        }
        const std::string served = send("/api/auth/register", "", std::string(SHORT, 'a'), true);
        EXPECT_TRUE(served.starts_with("HTTP/1.1 ") && !served.starts_with("HTTP/1.1 503 ")) << served.substr(0, 300);
        const std::string refused = send("/api/auth/register", "", std::string(MB, 'a'), true);
        EXPECT_TRUE(refused.starts_with("HTTP/1.1 503 ")) << refused.substr(0, 300);
        EXPECT_NE(refused.find("\r\nRetry-After: 1\r\n"), std::string::npos) << refused.substr(0, 300);
        holders.clear();
        // The room that they held is given back once their connections are seen to close.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

// Thousands of heads that never end: each holds what a head's first read takes, and only so many hold more, from the
// room for heads; the rest are told at once to send again, and a plain request is served meanwhile.
TEST(StandInHeads, HeadsThatNeverEndHoldOnlyTheRoomForHeads) {
    constexpr int CLIENTS = 2500;
    constexpr std::size_t HEAD = 60 * 1024;
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < CLIENTS + 100) {
        GTEST_SKIP() << "this process may not open " << CLIENTS << " connections";
    }
    own.rlim_cur = own.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &own);
    const PlainServer server;
    const std::string head = "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(HEAD, 'a') + "\r\n";
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < CLIENTS; ++i) {
        clients.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(clients.back()->Send(head));
    }
    RawClient plain(server.Port());
    ASSERT_TRUE(plain.Send("GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(plain.ReadToClose().starts_with("HTTP/1.1 200 "));
    const auto told = std::ranges::count_if(
        clients, [](const auto& client) { return client->Available().starts_with("HTTP/1.1 503 "); });
    // The room holds some five hundred heads of this length; unbounded, every one of them would be held.
    EXPECT_GT(told, CLIENTS - 1000);
    EXPECT_LT(told, CLIENTS);
}

// A crowd that asks for a large story state and never reads: the answers hold the one stored text once, so they do
// not fill the room for answers in flight (24 copies would fill it half again), none of them is let go, and a client
// that reads gets the state whole.
TEST_F(StandInHostileClients, AStoredTextThatACrowdLeavesUnreadIsHeldOnce) {
    constexpr int NOT_READING = 24;
    constexpr std::size_t STATE = 4 * MB - 64;
    const std::string token = VeteranToken();
    ASSERT_EQ(Post("progress/read", {{"bookId", BOOK}}, token).Status, 200);
    const std::string state = R"({"variables":{"v":")" + std::string(STATE - 22, 'x') + "\"}}";
    const std::string form = "bookId=" + std::to_string(BOOK);
    ASSERT_EQ(Post("progress/updateStoryState", {{"bookId", BOOK}, {"state", state}}, token).Parsed(), true);
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int i = 0; i < NOT_READING; ++i) {
        crowd.push_back(std::make_unique<RawClient>(Port(), 4096));
        ASSERT_TRUE(crowd.back()->Send(Head("/api/progress/getBookProgress", token, form.size()) + form));
    }
    const auto begun = [&] { return std::ranges::all_of(crowd, [](const auto& client) { return client->HasData(); }); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CROWD_PATIENCE_MS);
    while (!begun() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(begun());
    // Unread for longer than a client that reads takes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const Json read = Post("progress/getBookProgress", {{"bookId", BOOK}}, token).Parsed();
    ASSERT_TRUE(read.contains("storyState")) << read.dump().substr(0, 300);
    EXPECT_EQ(read["storyState"].dump().size(), state.size());
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& client) { return client->BrokenOff(); }), 0);
}

// A state held for a client that has not read it yet is shared by the next reader however much another player writes
// meanwhile, and read afresh once it is itself written: the server reads it from the database once for each write of
// it.
TEST_F(StandInHostileClients, AStoredTextIsSharedUntilItIsItselfWritten) {
    constexpr std::size_t STATE = 4 * MB - 64;
    const std::string token = VeteranToken();
    const std::string other = Register("other-writer");
    ASSERT_EQ(Post("progress/read", {{"bookId", BOOK}}, token).Status, 200);
    ASSERT_EQ(Post("progress/read", {{"bookId", BOOK}}, other).Status, 200);
    const auto stateOf = [](char letter) {
        return R"({"variables":{"v":")" + std::string(STATE - 22, letter) + "\"}}";
    };
    ASSERT_EQ(Post("progress/updateStoryState", {{"bookId", BOOK}, {"state", stateOf('x')}}, token).Parsed(), true);
    const std::string form = "bookId=" + std::to_string(BOOK);
    RawClient unread(Port(), 4096);
    ASSERT_TRUE(unread.Send(Head("/api/progress/getBookProgress", token, form.size()) + form));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CROWD_PATIENCE_MS);
    while (!unread.HasData() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(unread.HasData());
    const auto bytesRead = [&] { return _server.Send("POST", "/test/playerBytesRead").Parsed().get<std::int64_t>(); };
    const auto readState = [&](char letter) {
        const std::int64_t before = bytesRead();
        const Json read = Post("progress/getBookProgress", {{"bookId", BOOK}}, token).Parsed();
        EXPECT_EQ(read["storyState"].dump(), Json::parse(stateOf(letter)).dump()) << letter;
        return static_cast<std::size_t>(bytesRead() - before);
    };
    for (int save = 0; save < 3; ++save) {
        ASSERT_EQ(Post("progress/updateStoryState",
                       {{"bookId", BOOK}, {"state", R"({"n":)" + std::to_string(save) + "}"}}, other)
                      .Parsed(),
                  true);
    }
    EXPECT_LT(readState('x'), STATE) << "a write of another player's renamed the held state";
    ASSERT_EQ(Post("progress/updateStoryState", {{"bookId", BOOK}, {"state", stateOf('y')}}, token).Parsed(), true);
    EXPECT_GE(readState('y'), STATE);
}

// Two players ask for all their progress, eight books of 4 MB states each, more than the memory for answers holds: one
// client reads its answer slowly, as over a phone's link, the other has stopped reading. Neither holds memory for its
// answer, only its regions of the answers' file, and neither is cut; a third player's progress is answered whole
// meanwhile, and once all are read or gone, the file holds nothing and takes no disk.
TEST_F(StandInHostileClients, ASlowClientHoldsNoMemoryForItsAnswerAndKeepsNobodyFromTheirs) {
    constexpr int BOOKS = 8;
    const std::string state = R"({"variables":{"v":")" + std::string(4 * MB - 22, 'x') + "\"}}";
    const auto player = [&](const std::string& name) {
        const std::string token = Register(name);
        int started = 0;
        for (int book = 1; book < 100 && started < BOOKS; ++book) {
            if (Post("progress/read", {{"bookId", book}}, token).Status == 200) {
                ++started;
                EXPECT_EQ(Post("progress/updateStoryState", {{"bookId", book}, {"state", state}}, token).Parsed(),
                          true);
            }
        }
        EXPECT_EQ(started, BOOKS);
        return token;
    };
    const auto wholeProgress = [&](const std::string& answer) {
        const std::size_t headEnd = answer.find("\r\n\r\n");
        if (headEnd == std::string::npos) {
            return false;
        }
        const Json progress = Json::parse(answer.substr(headEnd + 4), nullptr, false);
        return progress.contains("books") && progress["books"].size() == BOOKS &&
               std::ranges::all_of(progress["books"],
                                   [&](const Json& book) { return book["storyState"].dump().size() == state.size(); });
    };
    const auto waitForData = [](const RawClient& client) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CROWD_PATIENCE_MS);
        while (!client.HasData() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return client.HasData();
    };
    const auto held = [&] { return _server.Send("POST", "/test/answersHeld").Parsed(); };
    const std::string reading = player("slow-reader");
    const std::string stopped = player("stopped-reader");
    const std::string third = player("third-reader");
    const std::string form = "withoutState=false";

    RawClient slow(Port(), 64 * 1024);
    ASSERT_TRUE(slow.Send(Head("/api/progress/getProgress", reading, form.size()) + form));
    ASSERT_TRUE(waitForData(slow));
    auto unread = std::make_unique<RawClient>(Port(), 4096);
    ASSERT_TRUE(unread->Send(Head("/api/progress/getProgress", stopped, form.size()) + form));
    ASSERT_TRUE(waitForData(*unread));
    const Json whileHeld = held();
    EXPECT_GE(whileHeld["inFile"].get<std::size_t>(), 2 * BOOKS * state.size());
    EXPECT_LT(whileHeld["memory"].get<std::size_t>(), MB) << whileHeld.dump();
    RawClient waiting(Port());
    ASSERT_TRUE(waiting.Send(Head("/api/progress/getProgress", third, form.size()) + form));
    EXPECT_TRUE(wholeProgress(waiting.ReadAnswer())) << "the third progress was kept behind the slow clients";
    EXPECT_TRUE(wholeProgress(slow.ReadSlowly(64 * 1024, std::chrono::milliseconds(5)))) << "the slow reader was cut";
    EXPECT_FALSE(unread->BrokenOff()) << "an answer was cut for another";
    unread.reset();
    // The server lets the unread answer go, texts and all, once it sees its client gone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
    const auto heldAny = [&] {
        const Json now = held();
        return now["inFile"] != 0 || now["memory"] != 0;
    };
    while (heldAny() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const Json after = held();
    EXPECT_EQ(after["inFile"], 0) << after.dump();
    EXPECT_EQ(after["disk"], 0) << after.dump();
    EXPECT_EQ(after["memory"], 0) << after.dump();
}

// On a full disk (as the server is told to act) the answers' file takes nothing, and the long texts of clients that
// never read are held in memory: only where as much again stays free beside each, so that a player's own progress is
// still read back.
TEST_F(StandInHostileClients, OnAFullDiskAPlayersOwnProgressIsReadBackBesideReadersOfTheLargestStates) {
    constexpr int STATES = 16;
    constexpr int READERS = 18;
    const std::string large = R"({"variables":{"v":")" + std::string(4 * MB - 22, 'x') + "\"}}";
    std::vector<std::string> holders;
    for (int i = 0; i < STATES; ++i) {
        holders.push_back(Register("holder-" + std::to_string(i)));
        ASSERT_EQ(Post("progress/read", {{"bookId", BOOK}}, holders.back()).Status, 200);
        ASSERT_EQ(Post("progress/updateStoryState", {{"bookId", BOOK}, {"state", large}}, holders.back()).Parsed(),
                  true);
    }
    const std::string player = Register("own-progress");
    const std::string own = R"({"variables":{"v":")" + std::string(50 * 1024, 'o') + "\"}}";
    ASSERT_EQ(Post("progress/read", {{"bookId", BOOK}}, player).Status, 200);
    ASSERT_EQ(Post("progress/updateStoryState", {{"bookId", BOOK}, {"state", own}}, player).Parsed(), true);
    _server.FillDisk();

    const std::string form = "bookId=" + std::to_string(BOOK);
    std::vector<std::unique_ptr<RawClient>> readers;
    for (int i = 0; i < READERS; ++i) {
        readers.push_back(std::make_unique<RawClient>(Port(), 4096));
        ASSERT_TRUE(
            readers.back()->Send(Head("/api/progress/getBookProgress", holders[i % STATES], form.size()) + form));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CROWD_PATIENCE_MS);
    for (const auto& reader : readers) {
        while (!reader->HasData() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const Json held = _server.Send("POST", "/test/answersHeld").Parsed();
    EXPECT_EQ(held["inFile"], 0) << held.dump();
    EXPECT_GE(held["memory"].get<std::size_t>(), 48 * MB) << held.dump();
    for (int ask = 0; ask < 3; ++ask) {
        const StandIn::Reply reply = Post("progress/getBookProgress", {{"bookId", BOOK}}, player);
        EXPECT_EQ(reply.Status, 200) << reply.Body.left(200).toStdString();
        EXPECT_EQ(reply.Parsed()["storyState"].dump().size(), own.size());
    }
}

// More clients than the server has threads trickle chunked bodies or leave the largest bundle unread: a plain request
// is answered while every one of them still holds its connection.
TEST_F(StandInHostileClients, NoThreadIsHeldByATricklingBodyOrAnUnreadAnswer) {
    constexpr int TRICKLING = 100;
    constexpr int NOT_READING = 70;
    const std::string token = VeteranToken();
    const QDir bundles(BuildPath("content/bundles"));
    QFileInfoList files = bundles.entryInfoList({"*.bundle"}, QDir::Files, QDir::Size);
    ASSERT_FALSE(files.empty());
    const QFileInfo largest = files.front();
    const std::size_t before = ResidentBytes(_server.ProcessId());

    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < TRICKLING; ++i) {
        clients.push_back(std::make_unique<RawClient>(Port()));
        ASSERT_TRUE(clients.back()->Send("POST /api/player/get HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                                         token + "\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n"));
    }
    for (int i = 0; i < NOT_READING; ++i) {
        clients.push_back(std::make_unique<RawClient>(Port(), 4096));
        ASSERT_TRUE(clients.back()->Send("GET /assets/bundles/android/" + largest.fileName().toStdString() +
                                         " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    }
    // Every bundle's answer has started.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(_server.Send("GET", "/config").Status, 200);
    // One bundle is held for all who read it at once.
    const std::size_t held = Growth(before, ResidentBytes(_server.ProcessId()));
    EXPECT_LT(held, static_cast<std::size_t>(largest.size()) * NOT_READING / 4) << held / MB << " MB";
    EXPECT_EQ(std::ranges::count_if(clients, [](const auto& client) { return client->ClosedByServer(); }), 0)
        << "answered only once the server had let some of them go";
}

TEST_F(StandInHostileClients, AStoryStateIsHeldToWhatTheServerKeepsAndAnOversizedRecordIsRefusedUnread) {
    const std::string token = VeteranToken();
    ASSERT_EQ(Post("progress/read", {{"bookId", BOOK}}, token).Status, 200);
    // A state padded to `bytes` as sent, its padding after `items`.
    const auto padded = [](const std::string& items, std::size_t bytes) {
        const std::string frame = R"({"v":[],"p":""})";
        return R"({"v":[)" + items + R"(],"p":")" + std::string(bytes - frame.size() - items.size(), 'x') + "\"}";
    };
    const auto repeated = [](const std::string& item, std::size_t count) {
        std::string items;
        for (std::size_t i = 0; i < count; ++i) {
            items += (i == 0 ? "" : ",") + item;
        }
        return items;
    };
    // 1e14 is written as 100000000000000.0, 17 bytes for 4; escapes of control bytes stay as long, others shrink.
    constexpr std::size_t NUMBERS = 100'000;
    const std::size_t writtenNumbers = NUMBERS * std::string("100000000000000.0,").size() - 1;
    const std::size_t sentNumbers = NUMBERS * std::string("1e14,").size() - 1;
    const struct {
        const char* Name;
        std::string State;
        bool Kept;
    } cases[] = {
        {"a text of 4 MB", padded("", 4 * MB), true},
        {"a byte more", padded("", 4 * MB + 1), false},
        {"numbers written longer", padded(repeated("1e14", (4 * MB - 20) / 5), 4 * MB - 2), false},
        {"numbers written to 4 MB", padded(repeated("1e14", NUMBERS), 4 * MB - (writtenNumbers - sentNumbers)), true},
        {"numbers written a byte longer",
         padded(repeated("1e14", NUMBERS), 4 * MB + 1 - (writtenNumbers - sentNumbers)), false},
        {"escapes", padded(repeated(R"("\u0001\u00e9\ud83d\ude00\n\/")", 4 * MB / 40), 4 * MB), true},
    };
    for (const auto& [name, state, kept] : cases) {
        const Json answer = Post("progress/updateStoryState", {{"bookId", BOOK}, {"state", state}}, token).Parsed();
        EXPECT_EQ(answer == true, kept) << name << ": " << answer.dump().substr(0, 200);
        if (!kept) {
            EXPECT_EQ(answer["code"], INVALID_REQUEST_PARAMS) << name;
            EXPECT_EQ(answer["message"], "the story state is longer than the server keeps: at most 4 MB") << name;
        }
        // What is kept is what any reader of the state is sent.
        const std::size_t stored = Post("progress/getBookProgress", {{"bookId", BOOK}}, token).Body.size();
        EXPECT_LE(stored, 4 * MB + 100) << name;
    }
    // Every path that carries a state holds it to the same bound.
    const std::string& longer = cases[2].State;
    for (const char* path : {"progress/update", "progress/stop", "progress/finish", "progress/updateGlobal"}) {
        const Json answer =
            Post(path,
                 {{"bookId", BOOK},
                  {"chapterId", 1},
                  {"step", 1},
                  {"canSave", true},
                  {"state", path == std::string("progress/updateGlobal") ? R"({"variables":)" + longer + "}" : longer}},
                 token)
                .Parsed();
        EXPECT_EQ(answer["code"], INVALID_REQUEST_PARAMS) << path;
    }
    EXPECT_EQ(Post("player/get", {}, token).Status, 200);

    // As a server that kept states of any size could have left it.
    _server.Stop();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((_server.DataFolder() + "/standin.db").toUtf8().constData(), &database), SQLITE_OK);
    const std::string padding(65 * MB, 'p');
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(database, "UPDATE players SET record = json_set(record, '$.pad', ?) WHERE id = 2", -1, &update,
                       nullptr);
    sqlite3_bind_text(update, 1, padding.data(), static_cast<int>(padding.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
    sqlite3_close(database);
    _server.Start();

    const Json unread = Post("player/get", {}, token).Parsed();
    EXPECT_EQ(unread["message"], "the player's record is longer than the server reads: at most 64 MB");
    EXPECT_EQ(_server.Send("GET", "/config").Status, 200);
}

// Far more connections than the server has descriptors: it lets the idlest go before it runs out, so that a file
// that exists is never answered as missing, nor the configuration as failed, and a new client is served at once.
TEST(StandInDescriptors, ConnectionsPastTheOpenFileLimitShedTheIdlestAndNoAnswerIsWrong) {
    constexpr rlim_t OPEN_FILES = 256;
    constexpr int HELD = 3000;
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < HELD + 100) {
        GTEST_SKIP() << "this process may not open " << HELD << " connections";
    }
    own.rlim_cur = own.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &own);
    const PlainServer server(OPEN_FILES);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < HELD; ++i) {
        held.push_back(std::make_unique<RawClient>(server.Port()));
        // Half of them have been answered once, and wait for their next request.
        if (i % 2 == 0) {
            held.back()->Send("GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        }
    }
    const QDir bundles(BuildPath("content/bundles"));
    const QString bundle = bundles.entryList({"*.bundle"}, QDir::Files).value(0);
    ASSERT_FALSE(bundle.isEmpty());
    const QString folder = QDir(BuildPath("content")).absolutePath();
    for (const std::string& path : std::vector<std::string>{"/config", "/descriptors/keys.xml",
                                                            "/assets/bundles/android/" + bundle.toStdString()}) {
        for (int i = 0; i < 20; ++i) {
            RawClient client(server.Port());
            ASSERT_TRUE(client.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
            const std::string answer = client.ReadToClose();
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << path << ": " << answer.substr(0, 300);
            EXPECT_EQ(answer.find(folder.toStdString()), std::string::npos) << path;
        }
    }
    const auto shed = std::ranges::count_if(held, [](const auto& client) { return client->ClosedByServer(); });
    EXPECT_GT(shed, HELD - static_cast<int>(OPEN_FILES));
}

// Keep-alive clients that ask again every few milliseconds, beside idle holders, past the open-file limit: the server
// sheds the idlest again and again, and after each round a new client is served and as many idle connections are kept
// as before, so that no connection counted as shed and served on leaves the count astray.
TEST(StandInDescriptors, ShedConnectionsThatGoOnServingLeaveTheServerServing) {
    constexpr rlim_t OPEN_FILES = 256;
    constexpr int BUSY = 180;
    constexpr int IDLE = 60;
    const std::string config = "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const PlainServer server(OPEN_FILES);
    const auto holdIdle = [&] {
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < IDLE; ++i) {
            idle.push_back(std::make_unique<RawClient>(server.Port()));
            if (!idle.back()->Send(config) || idle.back()->ReadAnswer().empty()) {
                idle.pop_back();
            }
        }
        return idle;
    };
    const auto keptIdle = [&] {
        const auto idle = holdIdle();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return std::ranges::count_if(idle, [](const auto& client) { return !client->ClosedByServer(); });
    };
    const auto before = keptIdle();
    ASSERT_EQ(before, IDLE);
    for (int round = 0; round < 3; ++round) {
        const auto holders = holdIdle();
        std::atomic<bool> stop = false;
        std::vector<std::thread> busy;
        for (int i = 0; i < BUSY; ++i) {
            busy.emplace_back([&] {
                while (!stop) {
                    RawClient client(server.Port());
                    while (!stop && client.Send(config) && !client.ReadAnswer().empty()) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(3));
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(4));
        stop = true;
        for (std::thread& thread : busy) {
            thread.join();
        }
        RawClient fresh(server.Port());
        ASSERT_TRUE(fresh.Send(config)) << "round " << round;
        EXPECT_TRUE(fresh.ReadAnswer().starts_with("HTTP/1.1 200 ")) << "round " << round;
        // On a busy machine the server may not yet have heard every busy client close, and sheds again while it
        // catches up; a count gone astray never recovers, so a few tries tell the two apart.
        auto kept = keptIdle();
        for (int tries = 1; kept != before && tries < 10; ++tries) {
            kept = keptIdle();
        }
        EXPECT_EQ(kept, before) << "round " << round;
    }
}

// A failure that stops the server serving ends it, with a line that says why and a status that is not zero, so that
// whoever started it sees that it is gone; one that meets a single request or connection is logged, and the server
// serves the next.
/// The JSON of each answer in `bytes`, in order.
std::vector<StandIn::Json> AnswerBodies(const std::string& bytes) {
    std::vector<StandIn::Json> bodies;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t headEnd = bytes.find("\r\n\r\n", at);
        const std::size_t length = bytes.find("Content-Length: ", at);
        if (headEnd == std::string::npos || length == std::string::npos || length > headEnd) {
            break;
        }
        const std::size_t size = std::stoul(bytes.substr(length + 16, headEnd - length - 16));
        bodies.push_back(StandIn::Json::parse(bytes.substr(headEnd + 4, size), nullptr, false));
        at = headEnd + 4 + size;
    }
    return bodies;
}

// Each save is sent in pieces with a pause between them, so that the server meets each piece as it comes: it reads what
// has come at once and waits for the rest, and every way of cutting a request reads as the same request.
TEST(StandInPieces, ARequestReadsTheSameHoweverItsBytesArrive) {
    const PlainServer server;
    const auto post = [&](const std::string& path, const std::string& form, const std::string& token) {
        RawClient client(server.Port());
        client.Send(Head(path, token, form.size()) + form);
        const std::string answer = client.ReadToClose();
        return StandIn::Json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
    };
    const std::string token = post("/editor-api/auth/login", "login=admin&password=admin", "")["accessToken"];
    const auto saving = [&](const std::string& text, const char* connection) {
        const std::string chapter =
            post("/editor-api/chapters/create", "bookId=20&title=Pieces&season=1&serie=0&priceType=0", token)["id"]
                .dump();
        const std::string form = "chapterId=" + chapter + "&bookId=20&prevHistoryId=0&prevIndex=0&text=" +
                                 QByteArray::fromStdString(text).toPercentEncoding().toStdString();
        std::string request = Head("/editor-api/scripts/save", token, form.size()) + form;
        request.replace(request.find("Connection: close"), 17, std::string("Connection: ") + connection);
        return request;
    };
    const auto textOf = [](std::size_t bytes, char seed) {
        std::string text;
        for (int line = 0; text.size() < bytes; ++line) {
            text += "@hero Line " + std::to_string(line) + " of the chapter " + seed + ", long enough to be a line.\n";
        }
        return text;
    };
    struct Case {
        const char* Name;
        /// Where the request is cut: before the body (-1), inside the head (-2), or this many bytes into the body.
        std::vector<long> Cuts;
        bool Pipelined = false;
    };
    const std::vector<Case> cases{
        {"whole in one write", {}},
        {"the head, then the body", {-1}},
        {"the head cut inside a line", {-2, -1}},
        {"the head and some of the body", {1000}},
        {"the body in pieces", {-1, 500, 9000, 20000}},
        {"two requests in one write", {}, true},
    };
    // Shorter than a body that is taken with its head, and longer, which waits for its path and token.
    for (const std::size_t size : {std::size_t{20'000}, std::size_t{300'000}}) {
        for (const Case& test : cases) {
            const std::string name = std::string(test.Name) + ", " + std::to_string(size) + " bytes";
            const std::vector<std::string> texts{textOf(size, 'a'), textOf(size, 'b')};
            std::string bytes = saving(texts[0], test.Pipelined ? "keep-alive" : "close");
            const std::size_t bodyStart = bytes.find("\r\n\r\n") + 4;
            if (test.Pipelined) {
                bytes += saving(texts[1], "close");
            }
            std::vector<std::size_t> cuts;
            for (const long cut : test.Cuts) {
                cuts.push_back(cut == -1 ? bodyStart : cut == -2 ? bytes.find("\r\n") + 7 : bodyStart + cut);
            }
            cuts.push_back(bytes.size());
            RawClient client(server.Port());
            std::size_t sent = 0;
            for (const std::size_t cut : cuts) {
                ASSERT_TRUE(client.Send(std::string_view(bytes).substr(sent, cut - sent))) << name;
                sent = cut;
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
            const std::vector<StandIn::Json> answers = AnswerBodies(client.ReadToClose());
            ASSERT_EQ(answers.size(), test.Pipelined ? 2U : 1U) << name;
            const StandIn::Json::json_pointer stored("/current/text");
            for (std::size_t i = 0; i < answers.size(); ++i) {
                EXPECT_TRUE(answers[i].contains(stored) && answers[i][stored] == texts[i])
                    << name << ": " << answers[i].dump().substr(0, 300);
            }
        }
    }
}

TEST(StandInFailures, AFailureThatStopsServingEndsTheServerAndOneThatMeetsARequestIsServedPast) {
    const auto fault = [](const char* json) { return "fault=" + QUrl::toPercentEncoding(json).toStdString(); };
    const std::string config = "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* Name;
        std::string Control;
        std::string Form;
        bool Ends;
        /// The start and end of the answer to the request that the failure meets; empty where it gets none.
        std::string Status;
        std::string Body;
        std::string Logged;
    };
    const std::vector<Case> cases{
        // As the system may leave it: accepting fails for good, with EINVAL.
        {"the listening socket shut down", "shutDownListener", "", true, "", "",
         "taleon-standin: cannot accept connections: Invalid argument\n"},
        {"an exception out of a handler", "fault", fault(R"({"path":"config","kind":"throw","times":1})"), false,
         "HTTP/1.1 500 ", R"({"code":501,"message":"internal error"})",
         "taleon-standin: a request failed unanswered: thrown by a test\n"},
        // Beast takes no status past 999: the exception comes on the thread of the connection's socket.
        {"an answer that cannot be written", "fault",
         fault(R"({"path":"config","kind":"answer","status":1000,"times":1})"), false, "", "",
         "taleon-standin: a connection failed: invalid status-code\n"},
    };
    for (const Case& test : cases) {
        PlainServer server(0, true);
        {
            RawClient control(server.Port());
            ASSERT_TRUE(control.Send(Head("/test/" + test.Control, "", test.Form.size()) + test.Form)) << test.Name;
            // Where the server ends, the control's own answer may be lost with it.
            control.ReadToClose();
        }
        if (test.Ends) {
            EXPECT_TRUE(server.Failed()) << test.Name;
            EXPECT_FALSE(RawClient(server.Port()).Connected()) << test.Name;
        } else {
            RawClient met(server.Port());
            ASSERT_TRUE(met.Send(config)) << test.Name;
            const std::string answer = met.ReadToClose();
            EXPECT_TRUE(met.WasClosed()) << test.Name;
            EXPECT_TRUE(answer.starts_with(test.Status) && answer.ends_with(test.Body)) << test.Name << ": " << answer;
            EXPECT_EQ(answer.empty(), test.Status.empty()) << test.Name << ": " << answer;
            RawClient next(server.Port());
            ASSERT_TRUE(next.Send(config)) << test.Name;
            EXPECT_TRUE(next.ReadToClose().starts_with("HTTP/1.1 200 ")) << test.Name;
            EXPECT_TRUE(server.Running()) << test.Name;
        }
        const std::string logged = server.End(test.Logged);
        EXPECT_NE(logged.find(test.Logged), std::string::npos) << test.Name << ": " << logged;
    }
}

} // namespace
} // namespace Taleon
