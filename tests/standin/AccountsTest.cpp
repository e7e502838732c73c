#include "standin/StandInTest.h"

#include <QCryptographicHash>
#include <QDir>

namespace Taleon {
namespace {

class StandInAccounts : public StandInTest {
protected:
    static Json Device(const QByteArray& id) {
        const QByteArray token = QCryptographicHash::hash(id + "_standin", QCryptographicHash::Md5).toHex();
        return {{"accountId", id.toStdString()},
                {"accountType", 1},
                {"deviceToken", token.toStdString()},
                {"clientTime", NOON - 7}};
    }
};

TEST_F(StandInAccounts, ADeviceRegistersOnceAndLogsInAfterARestart) {
    EXPECT_EQ(Post("auth/authenticate", Device("new")).Parsed()["resultCode"], 2);
    const Json registered = Post("auth/register", Device("new")).Parsed();
    EXPECT_EQ(registered["timeDelta"], 7);
    EXPECT_EQ(registered["accountTypes"].dump(), "[1]");
    EXPECT_EQ(Post("auth/register", Device("new")).Parsed()["authUser"]["id"], registered["authUser"]["id"]);

    _server.Restart();
    const std::string login = registered["authUser"]["login"];
    const std::string password = registered["authUser"]["password"];
    const Json player =
        Post("player/get", {}, Login(login.c_str(), password.c_str())["tokenPair"]["accessToken"]).Parsed();
    EXPECT_EQ(player["diamondCount"], StandIn::START_DIAMONDS);
    EXPECT_EQ(player["keyCount"], StandIn::START_KEYS);
    EXPECT_EQ(player["coinCount"], StandIn::START_COINS);
}

// Accounts, players and the editor's scripts are the owner's alone, and so is a data folder that the server makes.
TEST_F(StandInAccounts, TheDatabaseIsItsOwnersAlone) {
    const QDir data(_server.DataFolder());
    for (const char* file : {"standin.db", "standin.db-wal", "standin.db-shm"}) {
        EXPECT_EQ(QFile::permissions(data.filePath(file)) & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << file;
    }
}

TEST_F(StandInAccounts, RefusedLoginsAreResultCodes) {
    Json forged = Device("admin");
    forged["deviceToken"] = "0";
    EXPECT_EQ(Post("auth/authenticate", forged).Body, R"({"resultCode":4})");
    EXPECT_EQ(Login("999", "veteran")["resultCode"], 1);
    EXPECT_EQ(Login("1", "veteran")["resultCode"], 2);
    _server.PatchPlayer({{"gdprRemoved", true}}, StandIn::VETERAN);
    EXPECT_EQ(Login("2", "veteran")["gdprStatus"], 1);
}

TEST_F(StandInAccounts, TokensAreCheckedAndExpire) {
    const Json pair = Login("2", "veteran")["tokenPair"];
    const Json refresh = {{"refreshToken", pair["refreshToken"]}};
    EXPECT_EQ(Post("player/get", {}, "wrong").Parsed()["code"], 101);
    EXPECT_EQ(Post("player/get", {}, pair["refreshToken"]).Parsed()["code"], 101);
    EXPECT_EQ(Post("auth/refresh", {{"refreshToken", "wrong"}}).Parsed()["code"], 102);
    EXPECT_EQ(Post("admin/diamonds", {{"diamonds", 50}}, pair["accessToken"]).Parsed()["code"], 106);

    _server.AdvanceClock(DAY);
    EXPECT_EQ(Post("player/get", {}, pair["accessToken"]).Parsed()["code"], 103);
    EXPECT_EQ(Post("player/get", {}, Post("auth/refresh", refresh).Parsed()["accessToken"]).Status, 200);
    _server.AdvanceClock(365 * DAY);
    EXPECT_EQ(Post("auth/refresh", refresh).Parsed()["code"], 104);
}

TEST_F(StandInAccounts, AnOwnedProviderAccountIsRefusedUntilItIsReplaced) {
    const Json facebook = {{"accountId", "veteran"}, {"accountType", 4}, {"token", "t"}, {"firstName", "Ada"}};
    EXPECT_EQ(Call("auth/attach", facebook).dump(), R"({"resultCode":3,"oldUserId":"2"})");
    EXPECT_EQ(Call("auth/restore", facebook)["authUser"]["id"], "2");
    EXPECT_EQ(Call("facebook/takeAward")["success"], false);

    EXPECT_EQ(Call("auth/replace", facebook)["accountTypes"].dump(), "[1,4]");
    EXPECT_EQ(_server.Call("auth/hasBindedFacebook", Json::object(), StandIn::VETERAN), false);
    EXPECT_EQ(Call("profile/get", {{"accountType", 4}})["firstName"], "Ada");
    EXPECT_EQ(Call("facebook/takeAward")["award"], 10);
    EXPECT_EQ(Call("facebook/takeAward")["award"], 0);

    EXPECT_EQ(Call("auth/detach", {{"accountType", 4}}), true);
    EXPECT_EQ(Call("auth/detach", {{"accountType", 1}}), false);
}

TEST_F(StandInAccounts, ADeletedAccountFreesItsDevice) {
    EXPECT_EQ(Post("auth/detachAll", {}, VeteranToken()).Body, "true");
    _server.Restart();
    EXPECT_EQ(Login("2", "veteran")["resultCode"], 2);
    EXPECT_EQ(Post("auth/authenticate", Device("veteran")).Parsed()["resultCode"], 2);
}

TEST_F(StandInAccounts, AFriendsReadingEarnsTheInviterAnAward) {
    const std::string code = Call("referral/get")["code"];
    const int invited = _server.CreatePlayer("tablet");
    const auto apply = [&](const std::string& typed) { return Call("referral/code", {{"code", typed}})["status"]; };
    EXPECT_EQ(apply("nonsense"), 1);
    EXPECT_EQ(apply(code), 0);
    EXPECT_EQ(apply(code), 3);

    _server.FinishChapters(BOOK, 1, invited);
    EXPECT_EQ(_server.Call("referral/firstChapterAward", Json::object(), _player)["award"], 5);
    EXPECT_EQ(_server.Call("referral/firstChapterAward", Json::object(), _player)["award"], 0);
    EXPECT_EQ(_server.Diamonds(_player), StandIn::START_DIAMONDS + 5);

    _server.CreatePlayer("late");
    _server.AdvanceClock(4 * DAY);
    EXPECT_EQ(apply(code), 5);
}

TEST_F(StandInAccounts, AnAdministratorChangesAndResetsTheirOwnRecord) {
    _server.PatchPlayer({{"admin", true}});
    EXPECT_EQ(Call("admin/diamonds", {{"diamonds", 50}})["diamondCount"], StandIn::START_DIAMONDS + 50);
    EXPECT_EQ(Call("admin/spendCoins", {{"coins", INT32_MAX}})["coinCount"], 0);
    CallBook("progress/setCurrentChapter", {{"chapterId", 5003}});
    EXPECT_EQ(CallBook("progress/read")["nextChapter"]["index"], 3);

    const Json reset = Call("admin/resetAll");
    EXPECT_EQ(reset["diamondCount"], StandIn::START_DIAMONDS);
    EXPECT_EQ(reset["admin"], true);
    EXPECT_EQ(Call("progress/hasLangProgress"), false);
}

// A server started again on a disk that is still full serves what it has stored: editors, players and devices sign in,
// with their secrets held in memory, renew their tokens and read, while every save says that the disk is full.
TEST_F(StandInAccounts, OnAFullDiskUsersSignInAndReadWhileSavesReportIt) {
    const auto editor = [&](const QByteArray& path, const Json& params, const std::string& token = "") {
        return _server.Send("POST", "/editor-api/" + path, params,
                            "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n");
    };
    const std::string set = R"({"chapterId":2001,"variables":{"gold":"9"},"characteristics":{},"relations":{}})";
    const std::string before =
        editor("auth/login", {{"login", "admin"}, {"password", "admin"}}).Parsed()["accessToken"];
    ASSERT_EQ(editor("testVariables/save", {{"testVariables", set}}, before).Parsed(), true);
    ASSERT_EQ(_server.Send("POST", "/test/disk", {{"full", true}}).Status, 200);
    _server.Restart();

    const Json pair = editor("auth/login", {{"login", "admin"}, {"password", "admin"}}).Parsed();
    ASSERT_TRUE(pair.contains("accessToken")) << pair.dump();
    const Json renewed = editor("auth/refresh", {{"refreshToken", pair["refreshToken"]}}).Parsed();
    ASSERT_TRUE(renewed.contains("accessToken")) << renewed.dump();
    for (const std::string& token :
         {before, pair["accessToken"].get<std::string>(), renewed["accessToken"].get<std::string>()}) {
        EXPECT_EQ(editor("testVariables/get", {{"chapterId", 2001}}, token).Body.toStdString(), set);
        EXPECT_TRUE(editor("books/getAll", {}, token).Parsed().is_array());
    }
    const std::string player = Login("2", "veteran")["tokenPair"]["accessToken"];
    EXPECT_TRUE(Post("books/all", {}, player).Parsed().is_array());
    // A device that signs in again is given a new password, held as its tokens are.
    const Json device = Post("auth/register", Device("veteran")).Parsed();
    ASSERT_EQ(device.value("resultCode", -1), 0) << device.dump();
    EXPECT_EQ(Post("player/get", {}, device["tokenPair"]["accessToken"]).Parsed()["id"], 2);
    EXPECT_EQ(Login("2", device["authUser"]["password"].get<std::string>().c_str()).value("resultCode", -1), 0);

    const StandIn::Reply save =
        editor("testVariables/save", {{"testVariables", R"({"chapterId":2001,"variables":{"gold":"1"}})"}},
               pair["accessToken"]);
    EXPECT_EQ(save.Status, 500);
    EXPECT_NE(save.Body.indexOf("full"), -1) << save.Body.toStdString();
    EXPECT_EQ(Post("auth/register", Device("new-phone")).Status, 500) << "a new player";

    ASSERT_EQ(_server.Send("POST", "/test/disk", {{"full", false}}).Status, 200);
    EXPECT_EQ(editor("testVariables/get", {{"chapterId", 2001}}, pair["accessToken"]).Body.toStdString(), set);
    EXPECT_EQ(editor("testVariables/save", {{"testVariables", set}}, pair["accessToken"]).Parsed(), true);
}

} // namespace
} // namespace Taleon
