#include "standin/StandInTest.h"

namespace Taleon {
namespace {

class StandInEditorApi : public StandInTest {
protected:
    // With no token the header is still sent, with nothing after "Bearer", so that case tests an
    // empty token and not a missing header.
    StandIn::Reply PostEditor(const QByteArray& path, const Json& params = Json::object(),
                              const std::string& token = "") {
        return _server.Send("POST", "/editor-api/" + path, params,
                            "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n");
    }

    // The seeded users have their name as their password, so one word serves for both.
    std::string EditorToken(const std::string& role) {
        return PostEditor("auth/login", {{"login", role}, {"password", role}}).Parsed()["accessToken"];
    }
};

TEST_F(StandInEditorApi, EachRoleLogsInWithItsNameAndGetsItsUserAndBooks) {
    struct Case {
        std::string Login;
        int Id;
        int Role;
        const char* BookIds;
    };
    // The books are compared as JSON text, so "[2]" fixes their order and also that the ids are
    // numbers.
    for (const auto& [login, id, role, books] :
         {Case{"admin", 1, 0, "[]"}, Case{"reviewer", 2, 1, "[]"}, Case{"cm", 3, 2, "[2]"}, Case{"editor", 4, 3, "[1]"},
          Case{"limited_editor", 5, 4, "[1]"}}) {
        SCOPED_TRACE(login);
        const Json pair = PostEditor("auth/login", {{"login", login}, {"password", login}}).Parsed();
        EXPECT_EQ(pair.size(), 4);
        const Json current = PostEditor("user/current", {}, pair["accessToken"]).Parsed();
        EXPECT_EQ(current["user"]["id"], id);
        EXPECT_EQ(current["user"]["login"], login);
        EXPECT_EQ(current["user"]["role"], role);
        EXPECT_FALSE(current["user"]["firstName"].get<std::string>().empty());
        EXPECT_EQ(current["bookIds"].dump(), books);
    }
}

// A resend with the request id of a served request gets its answer and makes nothing, also after a restart; the id is
// the caller's own.
TEST_F(StandInEditorApi, AResendOfAServedRequestGetsItsAnswerWithoutActingAgain) {
    const std::string admin = EditorToken("admin");
    const std::string reviewer = EditorToken("reviewer");
    // Adds a Request-Id to the usual header. It returns the raw reply, so that a resend can be
    // compared byte for byte and not only as parsed JSON.
    const auto send = [&](const std::string& token, const QByteArray& requestId, const std::string& title) {
        return _server.Send("POST", "/editor-api/books/create",
                            {{"title", title}, {"language", 1}, {"chaptersPlanned", 1}, {"startBook", false}},
                            "Authorization: Bearer " + QByteArray::fromStdString(token) +
                                "\r\nRequest-Id: " + requestId + "\r\n");
    };
    const auto create = [&](const std::string& token, const QByteArray& requestId, const std::string& title) {
        return send(token, requestId, title).Parsed();
    };
    const auto books = [&] { return PostEditor("books/getAll", {}, admin).Parsed().size(); };
    // The seed already holds books, so later counts are taken relative to this one.
    const std::size_t before = books();
    const QByteArray firstText = send(admin, "id-1", "Harbour").Body;
    const Json first = Json::parse(firstText.toStdString());
    EXPECT_EQ(send(admin, "id-1", "Harbour").Body, firstText) << "the kept answer is sent as it was";
    EXPECT_EQ(books(), before + 1);
    // The answer is kept with what the request made: a server killed and started again still knows it, and so does a
    // renewed token of the same user.
    _server.Restart();
    // The token was issued before the restart and still has to be accepted, or the resend would be
    // refused before its id was looked at.
    EXPECT_EQ(create(admin, "id-1", "Harbour"), first);
    EXPECT_EQ(create(EditorToken("admin"), "id-1", "Harbour"), first);
    EXPECT_EQ(books(), before + 1);
    // An id names one request: sent again with another text, it is refused, and neither answer nor book is made.
    const Json reused = create(admin, "id-1", "Lighthouse");
    EXPECT_EQ(reused["code"], 201);
    EXPECT_NE(reused["message"].get<std::string>().find("Request-Id"), std::string::npos);
    EXPECT_EQ(create(admin, "id-1", "Harbour"), first);
    EXPECT_EQ(books(), before + 1);
    EXPECT_NE(create(reviewer, "id-1", "Harbour")["id"], first["id"]) << "another caller's id is not replayed";
    EXPECT_NE(create(admin, "id-2", "Harbour")["id"], first["id"]);
    // Three books in all: the first, the reviewer's under the same id, and the one under id-2. The
    // resends and the refused reuse added none.
    EXPECT_EQ(books(), before + 3);
}

TEST_F(StandInEditorApi, AWrongPairIsTheApisErrorAndNeverATokenPair) {
    // A password in the wrong case, an unknown name and a missing password all get the same code,
    // so the answer does not tell which part was wrong.
    for (const Json& form : {Json{{"login", "admin"}, {"password", "Admin"}},
                             Json{{"login", "nobody"}, {"password", "x"}}, Json{{"login", "admin"}}}) {
        const StandIn::Reply reply = PostEditor("auth/login", form);
        EXPECT_EQ(reply.Status, 400);
        EXPECT_EQ(reply.Parsed()["code"], 105);
        EXPECT_FALSE(reply.Parsed().contains("accessToken"));
    }
}

TEST_F(StandInEditorApi, EditorAndGameTokensAreRefusedAcrossTheTwoApis) {
    const std::string editor = EditorToken("admin");
    // A made-up token, an empty one and a game token are all refused with 101, and so is an editor
    // token sent to the game's API.
    EXPECT_EQ(PostEditor("user/current", {}, "forged").Parsed()["code"], 101);
    EXPECT_EQ(PostEditor("user/current").Parsed()["code"], 101);
    EXPECT_EQ(PostEditor("user/current", {}, VeteranToken()).Parsed()["code"], 101);
    EXPECT_EQ(Post("player/get", {}, editor).Parsed()["code"], 101);
    const Json refreshed =
        PostEditor("auth/refresh",
                   {{"refreshToken",
                     PostEditor("auth/login", {{"login", "cm"}, {"password", "cm"}}).Parsed()["refreshToken"]}})
            .Parsed();
    EXPECT_EQ(PostEditor("user/current", {}, refreshed["accessToken"]).Parsed()["user"]["login"], "cm");
}

TEST_F(StandInEditorApi, UsersAreSeededOnceAndListedByRole) {
    // Restarts before counting, since a second seeding would show as more than five users.
    _server.Restart();
    const std::string token = EditorToken("editor");
    const Json all = PostEditor("user/byRoleEqualOrLess", {{"role", 0}}, token).Parsed();
    EXPECT_EQ(all.size(), 5);
    // Lower numbers are the stronger roles, and "less" goes by strength: role 2 lists roles 2, 3
    // and 4, which are cm, editor and limited_editor, while role 0 above lists all five.
    const Json assignable = PostEditor("user/byRoleEqualOrLess", {{"role", 2}}, token).Parsed();
    ASSERT_EQ(assignable.size(), 3);
    EXPECT_EQ(assignable[0]["login"], "cm");
    EXPECT_EQ(PostEditor("user/byRole", {{"role", 1}}, token).Parsed()[0]["login"], "reviewer");
    // The two are editor and limited_editor, whose own book lists hold book 1.
    EXPECT_EQ(PostEditor("user/allowed", {{"bookId", 1}}, token).Parsed().size(), 2);
    // The ids travel as text that holds a JSON array, not as an array.
    EXPECT_EQ(PostEditor("user/getByIds", {{"ids", "[1,3]"}}, token).Parsed().size(), 2);
}

} // namespace
} // namespace Taleon
