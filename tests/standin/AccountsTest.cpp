#include "standin/StandInTest.h"

#include <QCryptographicHash>
#include <QDir>

#include <sqlite3.h>

#include <map>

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

    std::string Database() const { return (_server.DataFolder() + "/standin.db").toStdString(); }

    /// How many secrets of each kind the player has.
    std::map<int, int> SecretsOf(const std::string& playerId) const {
        sqlite3* database = nullptr;
        sqlite3_open_v2(Database().c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(database, "SELECT kind, count(*) FROM secrets WHERE player = ? GROUP BY kind", -1, &query,
                           nullptr);
        sqlite3_bind_int(query, 1, std::stoi(playerId));
        std::map<int, int> kinds;
        while (sqlite3_step(query) == SQLITE_ROW) {
            kinds[sqlite3_column_int(query, 0)] = sqlite3_column_int(query, 1);
        }
        sqlite3_finalize(query);
        sqlite3_close(database);
        return kinds;
    }

    /// Changes the stored database while the server is stopped.
    void EditDatabase(std::initializer_list<std::string> statements) {
        _server.Stop();
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(Database().c_str(), &database), SQLITE_OK);
        for (const std::string& statement : statements) {
            EXPECT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(database);
        }
        sqlite3_close(database);
        _server.Start();
    }

    std::string Password(const Json& signIn) { return signIn["authUser"]["password"]; }
    int LoginResult(const std::string& id, const std::string& password) {
        return Login(id.c_str(), password.c_str()).value("resultCode", -1);
    }
};

constexpr int PASSWORD = 0;
constexpr int ACCESS_TOKEN = 1;
constexpr int REFRESH_TOKEN = 2;
constexpr int INVALID_PASSWORD = 2;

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
    const Json renewed = Post("auth/refresh", refresh).Parsed();
    EXPECT_EQ(Post("player/get", {}, renewed["accessToken"]).Status, 200);
    _server.AdvanceClock(365 * DAY);
    EXPECT_EQ(Post("auth/refresh", {{"refreshToken", renewed["refreshToken"]}}).Parsed()["code"], 104);
}

// A player's secrets are kept as long as a client may use them, and no longer: a sign-in leaves the newest of each
// kind, the oldest pairs going whole beyond them, a renewed refresh token renews again only while its renewal may be
// sent again, and the access token of its pair serves until it expires, while that of a pair left idle answers as
// expired, so that its client renews it.
TEST_F(StandInAccounts, SignInsKeepWhatTheirClientsMayStillUseAndNoMore) {
    constexpr int SIGN_INS = 150;
    constexpr int MOST_PASSWORDS = 32;
    constexpr int MOST_PAIRS = 32;
    const Json first = Post("auth/register", Device("tablet")).Parsed();
    const std::string id = first["authUser"]["id"];
    std::vector<Json> signIns;
    for (int i = 0; i < SIGN_INS; ++i) {
        signIns.push_back(Post("auth/authenticate", Device("tablet")).Parsed());
    }
    const auto refresh = [&](const Json& pair) {
        return Post("auth/refresh", {{"refreshToken", pair["refreshToken"]}}).Parsed();
    };
    const auto status = [&](const Json& pair) {
        const StandIn::Reply reply = Post("player/get", {}, pair.value("accessToken", ""));
        return reply.Status == 200 ? 0 : reply.Parsed().value("code", -1);
    };
    // As many devices as the newest pairs, each still in its session: none is ended by the sign-ins after it.
    EXPECT_EQ(SecretsOf(id), (std::map<int, int>{
                                 {PASSWORD, MOST_PASSWORDS}, {ACCESS_TOKEN, MOST_PAIRS}, {REFRESH_TOKEN, MOST_PAIRS}}));
    int serving = 0;
    for (const Json& signIn : signIns) {
        serving += status(signIn["tokenPair"]) == 0 ? 1 : 0;
    }
    EXPECT_EQ(serving, MOST_PAIRS);
    const Json& oldestKept = signIns[SIGN_INS - MOST_PAIRS]["tokenPair"];
    const Json& newestGone = signIns[SIGN_INS - MOST_PAIRS - 1]["tokenPair"];
    EXPECT_EQ(status(oldestKept), 0);
    EXPECT_EQ(status(newestGone), 101);
    EXPECT_EQ(refresh(newestGone)["code"], 102);
    EXPECT_EQ(LoginResult(id, Password(signIns.back())), 0);
    EXPECT_EQ(LoginResult(id, Password(signIns[SIGN_INS - MOST_PASSWORDS])), 0);
    EXPECT_EQ(LoginResult(id, Password(signIns[SIGN_INS - MOST_PASSWORDS - 1])), INVALID_PASSWORD);
    EXPECT_EQ(LoginResult(id, Password(first)), INVALID_PASSWORD);
    EXPECT_EQ(LoginResult("2", "veteran"), 0) << "a password of the configuration stays";

    // Renewals of one token, sent again and again within a minute, as for lost answers: the newest pairs stay, and
    // once the renewed token is among the oldest it goes, and answers as unknown.
    const Json renewing = Post("auth/authenticate", Device("tablet")).Parsed()["tokenPair"];
    std::vector<Json> renewals;
    for (int i = 0; i < MOST_PAIRS + 8; ++i) {
        renewals.push_back(refresh(renewing));
    }
    EXPECT_EQ(status(renewals[MOST_PAIRS - 1]), 0);
    EXPECT_EQ(renewals[MOST_PAIRS]["code"], 102);
    EXPECT_EQ(SecretsOf(id)[REFRESH_TOKEN], MOST_PAIRS);

    // Past the while in which a lost answer's renewal is sent again, a renewed token renews nothing: its client signs
    // in again, as for a token that the server does not know, whether or not a sign-in has let the token go since.
    const Json idle = renewals[MOST_PAIRS - 1];
    const Json renewed = refresh(idle);
    EXPECT_EQ(status(refresh(idle)), 0) << "sent again";
    _server.AdvanceClock(16 * 60);
    EXPECT_EQ(refresh(idle)["code"], 102);
    EXPECT_EQ(status(idle), 0);
    _server.AdvanceClock(2 * 3600);
    EXPECT_EQ(status(idle), 103);
    EXPECT_EQ(LoginResult(id, Password(signIns.back())), 0);
    EXPECT_EQ(refresh(idle)["code"], 102);
    EXPECT_EQ(status(idle), 101) << "gone with the sign-in after it expired";
    EXPECT_EQ(status(renewed), 103);
    EXPECT_EQ(status(refresh(renewed)), 0);

    // Once every refresh token has expired, a sign-in leaves only its own pair.
    _server.AdvanceClock(91 * 24 * 3600);
    const Json last = Post("auth/authenticate", Device("tablet")).Parsed();
    EXPECT_EQ(SecretsOf(id), (std::map<int, int>{{PASSWORD, MOST_PASSWORDS}, {ACCESS_TOKEN, 1}, {REFRESH_TOKEN, 1}}));
    EXPECT_EQ(status(last["tokenPair"]), 0);
}

// A sign-in finds the player's accounts and secrets by index, so that it costs the same among ten times the players; a
// database of an earlier version, which had no such index, is brought to it, and its passwords and tokens serve.
TEST_F(StandInAccounts, ASignInCostsTheSameAmongTenTimesThePlayers) {
    const Json earlier = Login("2", "veteran")["tokenPair"];
    // Players with an account and three secrets each, as sign-ins leave them.
    const auto players = [](int from, int count) {
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(from) +
                                    " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(from + count - 1) +
                                    ") ";
        return numbers + "INSERT INTO players SELECT i, '{}' FROM n; " + numbers +
               "INSERT INTO accounts SELECT 1, 'bulk' || i, i FROM n; " + numbers +
               "INSERT INTO secrets (kind, hash, player, expires) SELECT kind, hex(randomblob(16)), i, 0 FROM n, "
               "(SELECT 0 AS kind UNION ALL SELECT 1 UNION ALL SELECT 2);";
    };
    const auto stepsOfSignIns = [&](const std::string& device) {
        const auto steps = [&] { return _server.Send("POST", "/test/databaseSteps").Parsed().get<std::int64_t>(); };
        const auto signIn = [&](const std::string& name) {
            const Json registered = Post("auth/register", Device(QByteArray::fromStdString(name))).Parsed();
            EXPECT_EQ(LoginResult(registered["authUser"]["id"], Password(registered)), 0);
            EXPECT_EQ(Post("auth/authenticate", Device(QByteArray::fromStdString(name))).Parsed()["resultCode"], 0);
        };
        signIn(device + "-first");
        const std::int64_t before = steps();
        signIn(device);
        return steps() - before;
    };

    constexpr int FEW = 2'000;
    EditDatabase({"DROP INDEX accountsOfPlayers", "DROP INDEX secretsOfPlayers",
                  "ALTER TABLE secrets DROP COLUMN origin", players(10'000'000, FEW)});
    EXPECT_EQ(Post("player/get", {}, earlier["accessToken"]).Status, 200);
    EXPECT_EQ(Post("player/get", {},
                   Post("auth/refresh", {{"refreshToken", earlier["refreshToken"]}}).Parsed()["accessToken"])
                  .Status,
              200);
    EXPECT_EQ(LoginResult("2", "veteran"), 0);
    const std::int64_t few = stepsOfSignIns("few");

    EditDatabase({players(20'000'000, 9 * FEW)});
    const std::int64_t many = stepsOfSignIns("many");
    EXPECT_LT(many, few + few / 10) << few << " steps among " << FEW << " players, " << many << " among ten times";
}

// A login's sign-ins leave it its newest pairs alone, so that a sign-in costs the same however many came before it: a
// database that kept thousands of a login's live pairs, as an earlier version did, is brought down to them by the
// first sign-in.
TEST_F(StandInAccounts, ASignInCostsTheSameHoweverManyOfItsLoginCameBefore) {
    const std::string veteran = std::to_string(StandIn::VETERAN);
    // Pairs whose access tokens have expired and whose refresh tokens live, each naming its refresh token.
    const auto pairs = [&](int from, int count) {
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(from) +
                                    " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(from + count - 1) +
                                    ") ";
        return numbers +
               "INSERT INTO secrets (kind, hash, player, expires, origin) SELECT kind, 'pair' || i || '-' || "
               "kind, " +
               veteran + ", CASE kind WHEN 1 THEN " + std::to_string(NOON - 1) + " ELSE " +
               std::to_string(NOON + 90 * DAY) +
               " END, 'pair' || i || '-2' FROM n, (SELECT 1 AS kind UNION ALL SELECT 2);";
    };
    const auto stepsOfASignIn = [&] {
        const auto steps = [&] { return _server.Send("POST", "/test/databaseSteps").Parsed().get<std::int64_t>(); };
        EXPECT_EQ(LoginResult(veteran, "veteran"), 0);
        EXPECT_EQ(SecretsOf(veteran)[REFRESH_TOKEN], 32);
        const std::int64_t before = steps();
        EXPECT_EQ(LoginResult(veteran, "veteran"), 0);
        return steps() - before;
    };

    constexpr int FEW = 2'000;
    EditDatabase({pairs(0, FEW)});
    const std::int64_t few = stepsOfASignIn();
    EditDatabase({pairs(FEW, 9 * FEW)});
    const std::int64_t many = stepsOfASignIn();
    EXPECT_LT(many, few + few / 10) << few << " steps beside " << FEW << " pairs, " << many << " beside ten times";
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
