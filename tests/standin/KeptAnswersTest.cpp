#include "standin/StandInTest.h"

#include <QCryptographicHash>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>

namespace Taleon {
namespace {

constexpr std::size_t MB = std::size_t{1} << 20;
constexpr int PATIENCE_MS = 60'000;

class StandInKeptAnswers : public StandInTest {
protected:
    struct Registered {
        std::string Token;
        int Id = 0;
    };

    Registered Register(const std::string& name) {
        const QByteArray proof =
            QCryptographicHash::hash(QByteArray::fromStdString(name + "_standin"), QCryptographicHash::Md5).toHex();
        const Json answer =
            Post("auth/register", {{"accountId", name}, {"accountType", 1}, {"deviceToken", proof.toStdString()}})
                .Parsed();
        const Json& id = answer["authUser"]["id"];
        return {.Token = answer["tokenPair"]["accessToken"],
                .Id = id.is_string() ? std::stoi(id.get<std::string>()) : id.get<int>()};
    }

    /// Sends the requests down one connection at once, and reads their answers until it closes after the last.
    std::string Pipelined(const std::string& requests) {
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(QUrl(_server.BaseUrl()).port()));
        if (!socket.waitForConnected(PATIENCE_MS)) {
            return {};
        }
        socket.write(QByteArray::fromStdString(requests +
                                               "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        QByteArray answers;
        while (socket.waitForReadyRead(PATIENCE_MS)) {
            answers += socket.readAll();
        }
        return answers.toStdString();
    }

    /// As the game sends a request that must not act twice.
    StandIn::Reply Once(const QByteArray& path, const Json& params, const Registered& caller,
                        const std::string& requestId) {
        return _server.Send("POST", "/api/" + path, params,
                            "Authorization: Bearer " + QByteArray::fromStdString(caller.Token) +
                                "\r\nRequest-Id: " + QByteArray::fromStdString(requestId) + "\r\n");
    }
};

// A player's kept answers are its own: another player's large answers and its crowd of small ones push out only
// that player's, and a resend after them gets its first answer, charged once.
TEST_F(StandInKeptAnswers, AResendGetsItsFirstAnswerWhateverAnotherPlayerSentMeanwhile) {
    const Registered spinner = Register("spinner");
    const Registered other = Register("crowd");
    _server.SetDiamonds(100, spinner.Id);
    _server.ScriptWheel({3, 5}, spinner.Id);
    const QByteArray spin = Once("fortuneWheel/spin", {{"fortuneWheelType", 1}}, spinner, "spin-1").Body;
    const QByteArray promo = Once("promo/apply", {{"promo", "WELCOME"}}, spinner, "promo-1").Body;
    ASSERT_EQ(Json::parse(spin.toStdString())["status"], 0) << spin.toStdString();
    ASSERT_EQ(Json::parse(promo.toStdString()).value("success", false), true) << promo.toStdString();
    const Json before = _server.Player(spinner.Id);
    constexpr int SMALL_SAVES = 1100;

    // Five answers of 4 MB each, more than the store once kept in all, then more small ones than it once counted.
    _server.SetKeys(100, other.Id);
    const std::string globals = R"({"variables":{"v":")" + std::string(4 * MB - 64, 'x') + "\"}}";
    ASSERT_EQ(Post("progress/updateGlobal", {{"state", globals}}, other.Token).Parsed(), true);
    int opened = 0;
    int firstBook = 0;
    for (int book = 1; book < 100 && opened < 5; ++book) {
        const StandIn::Reply read = Once("progress/read", {{"bookId", book}}, other, "read-" + std::to_string(book));
        if (read.Status == 200) {
            firstBook = opened++ == 0 ? book : firstBook;
            EXPECT_GT(read.Body.size(), 4 * MB);
        }
    }
    ASSERT_EQ(opened, 5);
    std::string saves;
    for (int save = 0; save < SMALL_SAVES; ++save) {
        const std::string form =
            "bookId=" + std::to_string(firstBook) + "&state=%7B%22n%22%3A" + std::to_string(save) + "%7D";
        saves +=
            "POST /api/progress/updateStoryState HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + other.Token +
            "\r\nRequest-Id: save-" + std::to_string(save) +
            "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
            "\r\n\r\n" + form;
    }
    const QByteArray answers = QByteArray::fromStdString(Pipelined(saves));
    EXPECT_EQ(answers.count("HTTP/1.1 200 "), SMALL_SAVES + 1);

    EXPECT_EQ(Once("fortuneWheel/spin", {{"fortuneWheelType", 1}}, spinner, "spin-1").Body, spin);
    EXPECT_EQ(Once("promo/apply", {{"promo", "WELCOME"}}, spinner, "promo-1").Body, promo);
    const Json after = _server.Player(spinner.Id);
    EXPECT_EQ(after["diamondCount"], before["diamondCount"]) << "charged or paid twice";
    EXPECT_EQ(after["keyCount"], before["keyCount"]);
    EXPECT_EQ(after["scriptedSpins"].size(), 1U) << "the wheel was spun again";
}

} // namespace
} // namespace Taleon
