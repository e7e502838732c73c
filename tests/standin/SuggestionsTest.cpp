/*
 * Follows one translation suggestion from the game's side to the editor's: a signed-in player
 * sends it, the editor finds it among the new ones, and its status is then changed. The game's
 * calls and the editor's calls go to different paths with different tokens, so the test holds both
 * logins.
 */
#include "standin/StandInTest.h"

namespace Taleon {
namespace {

class StandInSuggestions : public StandInTest {
protected:
    // Logs in at the first call and keeps the token for the later ones, so a test need not sign in
    // before it.
    StandIn::Reply PostEditor(const QByteArray& path, const Json& params = Json::object()) {
        if (_editorToken.empty()) {
            _editorToken =
                _server.Send("POST", "/editor-api/auth/login", {{"login", "admin"}, {"password", "admin"}}, "")
                    .Parsed()["accessToken"];
        }
        return _server.Send("POST", "/editor-api/" + path, params,
                            "Authorization: Bearer " + QByteArray::fromStdString(_editorToken) + "\r\n");
    }

    std::string _editorToken;
};

TEST_F(StandInSuggestions, AGamesSuggestionKeepsEveryFieldAndIsNewForTheReview) {
    // One suggestion on the second page of 50 means that 51 are seeded, which is why the new one
    // gets id 52 below.
    const Json seeded = PostEditor("suggestTranslation/getAll", {{"currentPage", 2}, {"pageSize", 50}}).Parsed();
    ASSERT_EQ(seeded["suggests"].size(), 1);
    EXPECT_EQ(seeded["pages"], 2);
    // Lends the new suggestion a book and chapter that the server already knows.
    const Json like = seeded["suggests"][0];

    const StandIn::Reply sent = Post("suggestTranslation/send",
                                     {{"version", "2.4.1"},
                                      {"bookId", like["bookId"]},
                                      {"chapterIndex", like["chapterIndex"]},
                                      {"chapterId", like["chapterId"]},
                                      {"currentStep", 77},
                                      {"suggestText", "Ты пришла очень рано."},
                                      {"originalText", "Ты пришла слишком рано."},
                                      {"langId", 3}},
                                     VeteranToken());
    // Stops here with the server's answer in the message, since the checks below need the stored
    // suggestion.
    ASSERT_EQ(sent.Status, 200) << sent.Body.toStdString();

    const Json page = PostEditor("suggestTranslation/getByStatusAndLang",
                                 {{"status", 0}, {"langId", 3}, {"currentPage", 1}, {"pageSize", 50}})
                          .Parsed();
    // No seeded suggestion has this status and language together, so the single match must be the
    // one just sent.
    ASSERT_EQ(page["suggests"].size(), 1);
    const Json stored = page["suggests"][0];
    EXPECT_EQ(stored["id"], 52);
    EXPECT_EQ(stored["status"], 0);
    // The request names no player: the 2 comes from the token's login.
    EXPECT_EQ(stored["playerId"], 2);
    EXPECT_EQ(stored["version"], "2.4.1");
    EXPECT_EQ(stored["bookId"], like["bookId"]);
    EXPECT_EQ(stored["chapterIndex"], like["chapterIndex"]);
    EXPECT_EQ(stored["chapterId"], like["chapterId"]);
    EXPECT_EQ(stored["currentStep"], 77);
    EXPECT_EQ(stored["suggestText"], "Ты пришла очень рано.");
    EXPECT_EQ(stored["originalText"], "Ты пришла слишком рано.");
    EXPECT_GT(stored["updateTime"].get<long long>(), 0);

    EXPECT_EQ(PostEditor("suggestTranslation/updateStatus", {{"id", 52}, {"status", 2}}).Parsed(), true);
    EXPECT_EQ(PostEditor("suggestTranslation/updateStatus", {{"id", 999}, {"status", 2}}).Parsed(), false);
    const Json books = PostEditor("suggestTranslation/getExistsBooks").Parsed();
    ASSERT_FALSE(books.empty());
    for (const Json& book : books) {
        EXPECT_FALSE(book["chapters"].empty());
    }
}

} // namespace
} // namespace Taleon
