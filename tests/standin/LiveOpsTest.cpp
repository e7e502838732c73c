#include "standin/StandInTest.h"

#include <QCryptographicHash>

#include <ctime>

namespace Taleon {
namespace {

/// Promo codes and book offers that the editor writes, as the game then reads them.
class StandInLiveOps : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        _admin = PostEditor("auth/login", {{"login", "admin"}, {"password", "admin"}}).Parsed()["accessToken"];
    }

    StandIn::Reply PostEditor(const QByteArray& path, const Json& params = Json::object(),
                              const std::string& token = "") {
        return _server.Send("POST", "/editor-api/" + path, params,
                            "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n");
    }

    Json Editor(const QByteArray& path, const Json& params = Json::object()) {
        return PostEditor(path, params, _admin).Parsed();
    }

    static Json Code(const std::string& promo, int limit, int count, qint64 finish,
                     const Json& extra = Json::object()) {
        Json form = {{"limit", std::to_string(limit)},
                     {"count", std::to_string(count)},
                     {"promoType", "0"},
                     {"diamonds", "0"},
                     {"keys", "3"},
                     {"coins", "0"},
                     {"vip", "0"},
                     {"awardInfo", ""},
                     {"promo", promo},
                     {"finishDate", std::to_string(finish)}};
        form.update(extra);
        return form;
    }

    /// The game's redeeming, as the game sends it, with the player's token.
    Json Redeem(const std::string& code, const std::string& token) {
        return Post("promo/apply", {{"promo", code}}, token).Parsed();
    }

    std::string PlayerToken(const char* device) {
        const std::string proof =
            QCryptographicHash::hash(QByteArray(device) + "_standin", QCryptographicHash::Md5).toHex().toStdString();
        return Post("auth/register", {{"accountId", device}, {"accountType", "1"}, {"deviceToken", proof}})
            .Parsed()["tokenPair"]["accessToken"];
    }

    std::string _admin;
};

TEST_F(StandInLiveOps, CreatedCodesStartNowAreListedAndOnlyAnAdministratorOrCmMayMakeThem) {
    const Json answer = Editor("promo/create", Code("", 5, 20, NOON + DAY));
    ASSERT_TRUE(answer["success"]);
    ASSERT_EQ(answer["promoCodes"].size(), 20);
    std::set<std::string> texts;
    for (const Json& code : answer["promoCodes"]) {
        texts.insert(code["promo"]);
        EXPECT_EQ(code["startDate"], NOON);
        EXPECT_EQ(code["limit"], 5);
        EXPECT_EQ(code.size(), 10) << code.dump();
    }
    EXPECT_EQ(texts.size(), 20u);
    const Json list = Editor("promo/list");
    EXPECT_GE(list.size(), 20u);
    EXPECT_TRUE(std::ranges::any_of(list, [](const Json& code) { return code["promo"] == "WELCOME"; }));

    for (const Json& form : {Code("", 1, 21, NOON + DAY), Code("", 1, 0, NOON + DAY), Code("MINE", 1, 2, NOON + DAY),
                             Code("my-code", 1, 1, NOON + DAY), Code("", 1, 1, NOON + DAY, {{"promoType", "1"}})}) {
        EXPECT_EQ(PostEditor("promo/create", form, _admin).Parsed()["code"], 201) << form.dump();
    }
    const std::string editor =
        PostEditor("auth/login", {{"login", "editor"}, {"password", "editor"}}).Parsed()["accessToken"];
    EXPECT_EQ(PostEditor("promo/create", Code("", 1, 1, NOON + DAY), editor).Parsed()["code"], 106);
    EXPECT_EQ(Editor("promo/list").size(), list.size());
}

TEST_F(StandInLiveOps, AnOwnCodeIsRedeemedOncePerReaderUpToItsLimitAndUntilItsFinishDate) {
    ASSERT_TRUE(Editor("promo/create", Code("Summer1", 1, 1, NOON + DAY))["success"]);
    const Json duplicate = Editor("promo/create", Code("SUMMER1", 1, 1, NOON + DAY));
    EXPECT_FALSE(duplicate["success"]);
    EXPECT_TRUE(duplicate["duplicate"]);
    EXPECT_FALSE(Editor("promo/create", Code("welcome", 1, 1, NOON + DAY))["success"]) << "a code of the rules";

    const std::string first = PlayerToken("first-phone");
    const std::string second = PlayerToken("second-phone");
    const Json granted = Redeem("summer1", first);
    EXPECT_TRUE(granted["success"]);
    EXPECT_EQ(granted["keys"], 3);
    EXPECT_EQ(Redeem("SUMMER1", first)["codeError"], 2);
    EXPECT_EQ(Redeem("Summer1", second)["codeError"], 2) << "the limit of one is used up";

    ASSERT_TRUE(Editor("promo/create", Code("LASTDAY", 0, 1, NOON + 60))["success"]);
    EXPECT_TRUE(Redeem("LASTDAY", first)["success"]);
    _server.SetClock(NOON + 60, true);
    EXPECT_EQ(Redeem("LASTDAY", second)["codeError"], 3);
}

TEST_F(StandInLiveOps, AnEditKeepsTheCodeAndItsStartAndAnUnknownCodeAnswersNull) {
    Editor("promo/create", Code("EDITME", 1, 1, NOON + DAY));
    const Json pass = {{"bookId", BOOK}, {"shelfLife", 36 * 3600}};
    const Json saved =
        Editor("promo/edit", Code("editme", 2, 1, NOON + 2 * DAY, {{"promoType", "1"}, {"awardInfo", pass.dump()}}));
    EXPECT_EQ(saved["promo"], "EDITME");
    EXPECT_EQ(saved["limit"], 2);
    EXPECT_EQ(saved["startDate"], NOON);
    EXPECT_EQ(saved["finishDate"], NOON + 2 * DAY);
    EXPECT_TRUE(Editor("promo/edit", Code("NOSUCH", 1, 1, NOON + DAY)).is_null());

    const Json granted = Redeem("EDITME", PlayerToken("reader"));
    ASSERT_TRUE(granted["success"]) << granted.dump();
    EXPECT_EQ(Json::parse(granted["awardInfo"].get<std::string>()), pass);
}

/// The editor writes offer times as its wall clock read as UTC; the list gives them back as written, and the game
/// gets the offer while it runs.
TEST_F(StandInLiveOps, AnOfferRunsByTheEditorsWallClockAndIsDeletedOnce) {
    const auto wallClock = [](qint64 moment) {
        const auto time = static_cast<std::time_t>(moment);
        std::tm local{};
        localtime_r(&time, &local);
        return static_cast<qint64>(timegm(&local));
    };
    const Json offer = {{"id", 0},
                        {"startDate", wallClock(NOON + 3600)},
                        {"endDate", wallClock(NOON + DAY)},
                        {"status", 0},
                        {"offerType", 1},
                        {"choiceType", 0},
                        {"percent", 50},
                        {"showAsBlock", false},
                        {"blockName", ""},
                        {"books", {1}}};
    ASSERT_EQ(Editor("bookOffer/insert", {{"bookOffer", offer.dump()}}), true);
    Json listed = Editor("bookOffer/getAllOffers");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["startDate"], offer["startDate"]);
    EXPECT_EQ(listed[0]["status"], 0);
    EXPECT_TRUE(Call("bookOffer/getActiveOffers").empty());

    _server.SetClock(NOON + 3600, true);
    const Json active = Call("bookOffer/getActiveOffers");
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]["percent"], 50);
    EXPECT_EQ(active[0]["startDate"], NOON + 3600);
    EXPECT_EQ(Call("bookOffer/getKeysOffer", {{"bookId", 1}})["percent"], 50);
    EXPECT_EQ(Editor("bookOffer/getAllOffers")[0]["status"], 1);

    const int id = listed[0]["id"];
    EXPECT_EQ(Editor("bookOffer/delete", {{"id", std::to_string(id)}}), true);
    EXPECT_EQ(Editor("bookOffer/delete", {{"id", std::to_string(id)}})["code"], 401);
    EXPECT_TRUE(Call("bookOffer/getActiveOffers").empty());
    EXPECT_EQ(Editor("bookOffer/insert", {{"bookOffer", "[1]"}})["code"], 201);
}

} // namespace
} // namespace Taleon
