/*
 * Checks the editor API's books, chapters and test values, and that what is published or edited
 * there reaches players through the game's own calls. A test acts under a role's name; the fixture
 * logs that role in at first use and keeps its token for the rest of the test. Results are then
 * read back twice where it matters, from the editor's side and from the released list. Refusals
 * for lack of rights are told by code 106, and the last test times large sets to catch work that
 * grows faster than their size.
 */
#include "standin/StandInTest.h"

namespace Taleon {
namespace {

/// The editor's books and chapters, which are the books that the game reads.
class StandInEditorBooks : public StandInTest {
protected:
    static constexpr int DRAFT_BOOK = 20;
    static constexpr int SCRIPTED_CHAPTER = 2001;
    static constexpr int UNSCRIPTED_CHAPTER = 2002;

    // Logs a role in when it is first named and reuses the token after that, so tests can switch
    // between roles freely. The login itself goes through Send with an empty token, as there is
    // none yet.
    Json Editor(const std::string& role, const QByteArray& path, const Json& params = Json::object()) {
        if (!_tokens.contains(role)) {
            _tokens[role] = Send("auth/login", {{"login", role}, {"password", role}}, "").Parsed()["accessToken"];
        }
        return Send(path, params, _tokens[role]).Parsed();
    }

    // Takes any token and returns the raw reply, for tests that need a forged token or the exact
    // body, which Editor does not give.
    StandIn::Reply Send(const QByteArray& path, const Json& params, const std::string& token) {
        return _server.Send("POST", "/editor-api/" + path, params,
                            "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n");
    }

    // Looks the book up as the game lists it, not as the editor does. Null means that it is not
    // released; the pack is returned by value because the list is a temporary.
    Json ReleasedPack(int bookId) {
        for (const Json& pack : Call("books/released")) {
            if (pack["book"]["id"] == bookId) {
                return pack;
            }
        }
        return nullptr;
    }

    Json Chapter(int bookId, int chapterId) {
        return Editor("admin", "chapters/getById", {{"id", chapterId}, {"bookId", bookId}});
    }

    std::map<std::string, std::string> _tokens;
};

TEST_F(StandInEditorBooks, WhatTheEditorPublishesTheGameListsAndReads) {
    const Json chapterOf = {{"bookId", DRAFT_BOOK}, {"chapterId", UNSCRIPTED_CHAPTER}};
    EXPECT_EQ(ReleasedPack(DRAFT_BOOK), nullptr);
    // A chapter that is not ready is answered with a plain false by both calls, not with an error
    // code.
    EXPECT_EQ(Editor("admin", "chapters/canPublish", chapterOf), false) << "no published script";
    EXPECT_EQ(Editor("admin", "chapters/publish", chapterOf), false);

    const Json scripted = {{"bookId", DRAFT_BOOK}, {"chapterId", SCRIPTED_CHAPTER}};
    EXPECT_EQ(Editor("admin", "chapters/canPublish", scripted), true);
    EXPECT_EQ(Editor("admin", "chapters/publish", scripted), true);
    EXPECT_EQ(Editor("admin", "chapters/canUnpublish", scripted), true);
    EXPECT_EQ(Editor("admin", "books/publish", {{"id", DRAFT_BOOK}}), true);
    EXPECT_EQ(Editor("admin", "books/updateState", {{"bookId", DRAFT_BOOK}, {"state", 2}}), true);

    const Json pack = ReleasedPack(DRAFT_BOOK);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack["book"]["state"], 2);
    // Publishing the book leaves its chapters as they were: 2001 was published by itself and has
    // status 1, while 2002 is listed too but keeps status 0.
    EXPECT_EQ(pack["chapters"][0]["status"], 1);
    EXPECT_EQ(pack["chapters"][1]["status"], 0);
    // Read as a player and without useDraft, so the script can only come through because it is
    // published.
    const std::string script = Call("scripts/getScriptByDraft", {{"chapterId", SCRIPTED_CHAPTER}})["script"];
    EXPECT_NE(script.find("@gardener =| Every morning."), std::string::npos);
    EXPECT_THROW(Call("scripts/getScriptByDraft", {{"chapterId", UNSCRIPTED_CHAPTER}}), std::runtime_error);
    EXPECT_EQ(Editor("admin", "books/get", {{"id", DRAFT_BOOK}})["status"], 1);
}

TEST_F(StandInEditorBooks, RolesAndTheirBooksAreCheckedAsTheEditorGatesThem) {
    const Json scripted = {{"bookId", DRAFT_BOOK}, {"chapterId", SCRIPTED_CHAPTER}};
    EXPECT_EQ(Editor("reviewer", "chapters/publish", scripted)["code"], 106);
    EXPECT_EQ(Editor("reviewer", "books/publish", {{"id", DRAFT_BOOK}})["code"], 106);
    EXPECT_EQ(Editor("cm", "books/delete", {{"id", DRAFT_BOOK}})["code"], 106);
    // Book 1 is among this editor's own books, so it is the role that is refused here and not the
    // book.
    EXPECT_EQ(Editor("editor", "books/updateState", {{"bookId", 1}, {"state", 1}})["code"], 106);

    // The users are sent as text holding a JSON array. User 4 is the editor, which is why that
    // login is first among those allowed below.
    const Json created = Editor("reviewer", "books/create",
                                {{"users", "[4]"},
                                 {"title", "Glass"},
                                 {"summary", "Clear."},
                                 {"coverPrefix", ""},
                                 {"chaptersPlanned", 3},
                                 {"startBook", "False"},
                                 {"language", 1},
                                 {"bookKey", ""}});
    const int bookId = created["id"];
    // New books get ids from 1000 up, apart from the seeded ones such as 20.
    EXPECT_GE(bookId, 1000);
    EXPECT_EQ(created["status"], 0);
    EXPECT_EQ(Editor("admin", "user/allowed", {{"bookId", bookId}})[0]["login"], "editor");
    // A reviewer names a new book's cover, as a translated book takes its original's; changing it is for
    // administrators.
    const Json named = Editor("reviewer", "books/create",
                              {{"title", "Rose"},
                               {"summary", "Red."},
                               {"coverPrefix", "Rose"},
                               {"chaptersPlanned", 0},
                               {"startBook", "False"},
                               {"language", 1},
                               {"bookKey", "roseDe"}});
    EXPECT_EQ(named["coverPrefix"], "Rose");
    EXPECT_EQ(Editor("reviewer", "books/update",
                     {{"id", named["id"]},
                      {"title", "Rose"},
                      {"summary", "Red."},
                      {"coverPrefix", "Fireflies"},
                      {"chaptersPlanned", 0},
                      {"startBook", "False"},
                      {"language", 1},
                      {"bookKey", "roseDe"}})["code"],
              106)
        << "the cover prefix is changed by administrators";

    const Json chapter = {{"bookId", bookId}, {"title", "One"}, {"summary", "First."},
                          {"season", 3},      {"serie", 1},     {"priceType", 0}};
    EXPECT_EQ(Editor("limited_editor", "chapters/create", chapter)["code"], 106);
    // The same chapter that the limited editor was refused is made by the editor, who was given
    // this book when it was created. As the book's first chapter it gets index 1, whatever its
    // season and serie are.
    const Json made = Editor("editor", "chapters/create", chapter);
    EXPECT_EQ(made["index"], 1);
    EXPECT_EQ(made["season"], 3);
    EXPECT_EQ(Editor("limited_editor", "chapters/update", {{"id", made["id"]}, {"title", "Two"}})["code"], 106);

    // Asks for the user's own id first, as the call takes any id and refuses those of others: the
    // same request with id 1, the administrator's, gets 106.
    const int limitedId = Editor("limited_editor", "user/current")["user"]["id"];
    EXPECT_EQ(Editor("limited_editor", "books/getLimitedEditorBooks", {{"userId", limitedId}})[0]["id"], 1);
    EXPECT_EQ(Editor("limited_editor", "books/getLimitedEditorBooks", {{"userId", 1}})["code"], 106)
        << "another user's books";
}

TEST_F(StandInEditorBooks, EditedTextsAndTagsKeepTheOtherLanguages) {
    EXPECT_EQ(Editor("admin", "books/updateTags", {{"bookId", 2}, {"tags", R"(["Romance","Finished"])"}}), true);
    Json book = Editor("admin", "books/get", {{"id", 2}});
    book["title"] = "The Aurora Night Express";
    book["users"] = nullptr;
    Json form = Json::object();
    // Sends back the fields just as they were read, so the title is the only one of them that the
    // update changes.
    for (const char* field : {"id", "title", "summary", "coverPrefix", "endEpisodeBack", "wardrobeBack",
                              "chaptersPlanned", "language", "state", "bookKey"}) {
        form[field] = book[field];
    }
    // The form takes its flags as the words True and False, so they are written by hand instead of
    // copied from the book.
    form["startBook"] = "True";
    form["oldBook"] = "False";
    EXPECT_EQ(Editor("admin", "books/update", form)["title"], "The Aurora Night Express");

    // Changes the player's language, so the same released book is read in Russian. The new title
    // was saved for language 1 only and must not show here, while the tag Romance set by the
    // editor comes out translated.
    Call("lang/updateLang", {{"lang", 0}});
    const Json russian = ReleasedPack(2)["book"];
    EXPECT_EQ(russian["title"], "Экспресс «Аврора»");
    EXPECT_EQ(russian["tags"].dump(), R"(["Романтика","Finished"])");
    // Back in language 1 the edited title is read, so both texts are kept side by side.
    Call("lang/updateLang", {{"lang", 1}});
    EXPECT_EQ(ReleasedPack(2)["book"]["title"], "The Aurora Night Express");
}

TEST_F(StandInEditorBooks, TestValuesAreOneSetToAChapterKeptAsSentAndNullWithoutOne) {
    EXPECT_EQ(Editor("editor", "testVariables/get", {{"chapterId", SCRIPTED_CHAPTER}}), nullptr);
    // Written in the exact order and spacing in which the server answers, because the check below
    // compares text. Numbers are sent as strings too, such as "9" and "-12".
    const std::string set =
        R"({"chapterId":2001,"variables":{"gold":"9","name":"Ann"},"characteristics":{"strength":"3"},)"
        R"("relations":{"mark":"-12"}})";
    EXPECT_EQ(Editor("reviewer", "testVariables/save", {{"testVariables", set}}), true);
    // Saved by one role and read by another: the set belongs to the chapter, not to the user who
    // saved it.
    EXPECT_EQ(Editor("cm", "testVariables/get", {{"chapterId", SCRIPTED_CHAPTER}}).dump(), set);
    EXPECT_EQ(Editor("editor", "testVariables/get", {{"chapterId", UNSCRIPTED_CHAPTER}}), nullptr);

    // A second save replaces the set; missing maps are kept empty.
    Editor("reviewer", "testVariables/save", {{"testVariables", R"({"chapterId":2001,"variables":{"gold":"1"}})"}});
    EXPECT_EQ(Editor("editor", "testVariables/get", {{"chapterId", SCRIPTED_CHAPTER}}).dump(),
              R"({"chapterId":2001,"variables":{"gold":"1"},"characteristics":{},"relations":{}})");

    // In turn: no chapter, a chapter that is not a number, a list in place of a map, a number in
    // place of a text, and no object at all.
    for (const char* wrong : {R"({"variables":{}})", R"({"chapterId":"x"})", R"({"chapterId":2001,"variables":[1]})",
                              R"({"chapterId":2001,"relations":{"mark":5}})", "[]"}) {
        SCOPED_TRACE(wrong);
        // An accepted set would be answered with true, and looking up a key in a boolean throws,
        // so the test fails in that case as well.
        EXPECT_EQ(Editor("reviewer", "testVariables/save", {{"testVariables", wrong}})["code"].is_number(), true);
    }
    EXPECT_FALSE(Editor("reviewer", "testVariables/save", {{"testVariables", R"({"chapterId":987654})"}}).is_boolean())
        << "a chapter the store lacks";
    // Goes through Send, since Editor would replace the forged token with a real one.
    EXPECT_EQ(Send("testVariables/get", {{"chapterId", SCRIPTED_CHAPTER}}, "forged").Parsed()["code"], 101);
}

// A set of test values of many keys, as a story state can be, is read, stored and read back in time in proportion to
// its keys: ten times the keys cost some ten times as long, not a hundred.
TEST_F(StandInEditorBooks, ManyTestValuesAreReadInTimeInProportionToTheirNumber) {
    // Logs in before any timing, so that the cost of the login is in none of the measured runs.
    const std::string token =
        Send("auth/login", {{"login", "admin"}, {"password", "admin"}}, "").Parsed()["accessToken"];
    // Saves and reads back a set of the given number of keys, with key 0 repeated at the end, and
    // returns the time that the two calls took. For 2 keys the variables are
    // "0":"v","1":"v","0":"last".
    const auto roundTrip = [&](int keys) {
        std::string set = R"({"chapterId":2001,"variables":{)";
        for (int i = 0; i < keys; ++i) {
            set += (i > 0 ? ",\"" : "\"") + std::to_string(i) + R"(":"v")";
        }
        set += R"(,"0":"last"},"characteristics":{},"relations":{}})";
        // The clock covers only the save and the read: the text is built before it starts and
        // checked after it stops.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Send("testVariables/save", {{"testVariables", set}}, token).Body, "true");
        const QByteArray stored = Send("testVariables/get", {{"chapterId", SCRIPTED_CHAPTER}}, token).Body;
        const auto spent = std::chrono::steady_clock::now() - start;
        // A repeated key keeps its place and takes the later value, as the editor's own reader does.
        std::string expected = set.substr(0, set.find(R"(,"0":"last")"));
        // Puts the later value in the first place of key 0, over the 7 characters of "0":"v". For
        // 2 keys the result is "0":"last","1":"v", with the repeat at the end already cut off.
        expected.replace(expected.find(R"("0":"v")"), 7, R"("0":"last")");
        EXPECT_EQ(stored.toStdString(), expected + R"(},"characteristics":{},"relations":{}})");
        return spent;
    };
    // Its time is dropped: this run takes the one-off costs of the first calls, which would
    // otherwise fall on the small sets.
    roundTrip(100);
    // The quickest of several runs is the one least disturbed by other work on the machine.
    const auto few = std::min({roundTrip(3'000), roundTrip(3'000), roundTrip(3'000)});
    const auto many = std::min(roundTrip(30'000), roundTrip(30'000));
    // The bound lies between the two kinds of growth: for ten times the keys, time in proportion
    // is about 10 times as long and quadratic time about 100. If 3,000 keys take 4 ms, 30,000 have
    // to stay under 120 ms.
    EXPECT_LT(many, few * 30) << "3,000 keys: " << std::chrono::duration<double, std::milli>(few).count()
                              << " ms, 30,000: " << std::chrono::duration<double, std::milli>(many).count() << " ms";
}

} // namespace
} // namespace Taleon
