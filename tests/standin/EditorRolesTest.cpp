#include "standin/StandInTest.h"

#include <regex>
#include <set>

namespace Taleon {
namespace {

using namespace std::string_literals;
using Json = StandIn::Json;

constexpr int ACCESS_DENIED = 106;
constexpr int INVALID_ACCESS_TOKEN = 101;

/// The editor users in the order in which the walk calls them: administrators last, as they may delete what the
/// others are called on.
constexpr const char* MEMBERS[] = {"limited_editor", "editor", "cm", "reviewer", "admin"};
/// The users that a book made for the walk is given to: every one whose rights depend on the book.
const Json GIVEN_TO = Json::array({3, 4, 5});

/// The editor's table of roles: whom each permission lets in, for a book that is not theirs and for one that is.
struct Reach {
    std::set<std::string> ForeignBook;
    std::set<std::string> OwnBook;
};

const std::map<std::string, Reach>& RoleTable() {
    static const std::set<std::string> ALL{"admin", "reviewer", "cm", "editor", "limited_editor"};
    static const std::map<std::string, Reach> TABLE{
        {"OPEN", {ALL, ALL}},
        {"USER", {ALL, ALL}},
        {"ADMIN_TOOLS", {{"admin", "cm"}, {"admin", "cm"}}},
        {"REVIEW", {{"admin", "reviewer"}, {"admin", "reviewer"}}},
        {"ADMIN", {{"admin"}, {"admin"}}},
        {"CHANGE_BOOK", {{"admin", "reviewer"}, ALL}},
        {"CHANGE_CHARACTERS", {{"admin", "reviewer", "cm"}, ALL}},
    };
    return TABLE;
}

/// What a path's "id" names.
enum class Id { NONE, BOOK, CHAPTER, CHARACTER };

struct Row {
    const char* Needs;
    Id Names = Id::NONE;
};

/// Every path of the editor's API with the permission that it must ask, after the editor's table of roles. A path
/// that the server has and this table lacks fails the walk.
const std::map<std::string, Row>& RouteTable() {
    static const std::map<std::string, Row> TABLE{
        {"auth/login", {"OPEN"}},
        {"auth/refresh", {"OPEN"}},
        {"bookOffer/delete", {"ADMIN_TOOLS"}},
        {"bookOffer/getAllOffers", {"ADMIN_TOOLS"}},
        {"bookOffer/insert", {"ADMIN_TOOLS"}},
        {"bookRating/clear", {"ADMIN_TOOLS"}},
        {"bookRating/getRatings", {"ADMIN_TOOLS"}},
        {"bookRating/updatePrevious", {"ADMIN_TOOLS"}},
        {"books/create", {"REVIEW"}},
        {"books/delete", {"ADMIN", Id::BOOK}},
        {"books/get", {"USER", Id::BOOK}},
        {"books/getAll", {"USER"}},
        {"books/getEditorsBooks", {"USER"}},
        {"books/getLimitedEditorBooks", {"USER"}},
        {"books/publish", {"ADMIN", Id::BOOK}},
        {"books/unpublish", {"ADMIN", Id::BOOK}},
        {"books/update", {"REVIEW", Id::BOOK}},
        {"books/updateState", {"ADMIN"}},
        {"books/updateTags", {"CHANGE_BOOK"}},
        {"chapters/canPublish", {"USER"}},
        {"chapters/canUnpublish", {"USER"}},
        {"chapters/create", {"CHANGE_BOOK"}},
        {"chapters/delete", {"ADMIN"}},
        {"chapters/getByBook", {"USER"}},
        {"chapters/getById", {"USER", Id::CHAPTER}},
        {"chapters/publish", {"ADMIN"}},
        {"chapters/unpublish", {"ADMIN"}},
        {"chapters/update", {"CHANGE_BOOK", Id::CHAPTER}},
        {"characters/byBook", {"USER"}},
        {"characters/byId", {"USER", Id::CHARACTER}},
        {"characters/cleanCharactersByBook", {"ADMIN"}},
        {"characters/create", {"CHANGE_BOOK"}},
        {"characters/createCharacterLink", {"CHANGE_BOOK"}},
        {"characters/delete", {"ADMIN"}},
        {"characters/getActorNames", {"USER"}},
        {"characters/getCharactersByParent", {"USER"}},
        {"characters/getParentCharacter", {"USER"}},
        {"characters/hasCharacterLink", {"USER"}},
        {"characters/heroByBook", {"USER"}},
        {"characters/isCharacterLink", {"USER"}},
        {"characters/release", {"ADMIN"}},
        {"characters/releasedByBook", {"USER"}},
        {"characters/update", {"CHANGE_CHARACTERS"}},
        {"fortuneWheel/getWheelDescriptorByLang", {"ADMIN_TOOLS"}},
        {"fortuneWheel/updateWheelSlotByLang", {"ADMIN_TOOLS"}},
        {"massnotification/last", {"ADMIN_TOOLS"}},
        {"massnotification/schedule", {"ADMIN_TOOLS"}},
        {"news/allNews", {"ADMIN_TOOLS"}},
        {"news/delete", {"ADMIN_TOOLS"}},
        {"news/edit", {"ADMIN_TOOLS"}},
        {"news/insert", {"ADMIN_TOOLS"}},
        {"promo/create", {"ADMIN_TOOLS"}},
        {"promo/edit", {"ADMIN_TOOLS"}},
        {"promo/list", {"ADMIN_TOOLS"}},
        {"scripts/currentRevision", {"USER"}},
        {"scripts/currentSnapshot", {"USER"}},
        {"scripts/getScriptsByBook", {"USER"}},
        {"scripts/publish", {"ADMIN"}},
        {"scripts/revision", {"USER"}},
        {"scripts/revisions", {"USER"}},
        {"scripts/save", {"CHANGE_BOOK"}},
        {"scripts/snapshot", {"USER"}},
        {"scripts/snapshots", {"USER"}},
        {"suggestTranslation/getAll", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getBy", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getByBook", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getByBookAndChapter", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getByLang", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getByStatus", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getByStatusAndBook", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getByStatusAndLang", {"ADMIN_TOOLS"}},
        {"suggestTranslation/getExistsBooks", {"ADMIN_TOOLS"}},
        {"suggestTranslation/updateStatus", {"ADMIN_TOOLS"}},
        {"testVariables/get", {"USER"}},
        {"testVariables/save", {"CHANGE_BOOK"}},
        {"user/allowed", {"USER"}},
        {"user/byRole", {"USER"}},
        {"user/byRoleEqualOrLess", {"USER"}},
        {"user/current", {"USER"}},
        {"user/getByIds", {"USER"}},
        {"userManagement/accrualReward", {"ADMIN_TOOLS"}},
        {"userManagement/getPlayer", {"ADMIN_TOOLS"}},
        {"userManagement/updateGdprStatus", {"ADMIN_TOOLS"}},
    };
    return TABLE;
}

/// A book made for one path of the walk, with a chapter and a character of its own.
struct Probe {
    int Book = 0;
    int Chapter = 0;
    Json Character;
};

class StandInEditorRoles : public StandInTest {
protected:
    StandIn::Reply PostEditor(const std::string& path, const Json& params, const std::string& token) {
        return _server.Send("POST", QByteArray::fromStdString("/editor-api/" + path), params,
                            "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n");
    }

    std::string EditorToken(const std::string& login) {
        return PostEditor("auth/login", {{"login", login}, {"password", login}}, "").Parsed()["accessToken"];
    }

    static int CodeOf(const StandIn::Reply& reply) {
        const Json body = reply.Parsed();
        return body.is_object() ? body.value("code", 0) : 0;
    }

    /// A book given to the users whose rights depend on it, or to nobody.
    Probe MakeProbe(const std::string& admin, bool given) {
        const Json book = PostEditor("books/create",
                                     {{"title", "Probe"},
                                      {"language", 1},
                                      {"chaptersPlanned", 1},
                                      {"startBook", false},
                                      {"users", given ? GIVEN_TO : Json::array()}},
                                     admin)
                              .Parsed();
        const int id = book.at("id");
        const Json chapter =
            PostEditor("chapters/create", {{"bookId", id}, {"season", 1}, {"serie", 1}, {"priceType", 0}}, admin)
                .Parsed();
        const Json character =
            PostEditor("characters/create", {{"character", {{"bookId", id}, {"name", "probe"}}}}, admin).Parsed();
        return {.Book = id, .Chapter = chapter.at("id"), .Character = character};
    }

    /// Every field that some path reads, naming the probe's book, chapter and character; "id" as the row says.
    static Json ParamsFor(const Row& row, const Probe& probe, const std::string& login, int userId) {
        const int character = probe.Character.at("id");
        Json params = {{"bookId", probe.Book},
                       {"chapterId", probe.Chapter},
                       {"characterId", character},
                       {"parentId", character},
                       {"childId", character},
                       {"character", probe.Character},
                       {"testVariables", {{"chapterId", probe.Chapter}}},
                       {"title", "Probe"},
                       {"language", 1},
                       {"chaptersPlanned", 1},
                       {"startBook", false},
                       {"oldBook", false},
                       {"season", 1},
                       {"serie", 1},
                       {"priceType", 0},
                       {"state", 0},
                       {"tags", Json::array({"probe"})},
                       {"text", "@hero Hello."},
                       {"prevHistoryId", 0},
                       {"prevIndex", 0},
                       {"limit", 10},
                       {"engineVersion", 1},
                       {"userId", userId},
                       {"login", login},
                       {"password", login}};
        switch (row.Names) {
        case Id::NONE: break;
        case Id::BOOK: params["id"] = probe.Book; break;
        case Id::CHAPTER: params["id"] = probe.Chapter; break;
        case Id::CHARACTER: params["id"] = character; break;
        }
        return params;
    }
};

TEST_F(StandInEditorRoles, OnlyTheLoginAndTheRenewalOfTokensAnswerWithoutAnEditorsToken) {
    const Json routes = _server.EditorRoutes();
    ASSERT_GT(routes.size(), 50);
    const std::string player = VeteranToken();
    std::set<std::string> open;
    for (const auto& [path, needs] : routes.items()) {
        if (needs == "OPEN") {
            open.insert(path);
            continue;
        }
        SCOPED_TRACE(path);
        // A player's token is the game's, and opens none of the editor's paths.
        for (const std::string& token : {std::string(), std::string("forged"), std::string(64, 'a'), player}) {
            const StandIn::Reply reply = PostEditor(path, {{"bookId", 1}}, token);
            EXPECT_EQ(reply.Status, 400);
            EXPECT_EQ(CodeOf(reply), INVALID_ACCESS_TOKEN);
        }
    }
    EXPECT_EQ(open, (std::set<std::string>{"auth/login", "auth/refresh"}));
}

// Each path is called by each role on a book that is theirs and on one that is not, both made for the path with a
// chapter and a character: a role is refused exactly where its row of the table does not reach, and nowhere else is
// ACCESS_DENIED the answer.
TEST_F(StandInEditorRoles, EachRoleIsRefusedExactlyThePathsItsRowDoesNotReach) {
    const std::map<std::string, int> ids{
        {"admin", 1}, {"reviewer", 2}, {"cm", 3}, {"editor", 4}, {"limited_editor", 5}};
    std::map<std::string, std::string> tokens;
    for (const char* login : MEMBERS) {
        tokens[login] = EditorToken(login);
    }
    const Json routes = _server.EditorRoutes();
    ASSERT_GT(routes.size(), 50);
    for (const auto& [path, needs] : routes.items()) {
        ASSERT_TRUE(RouteTable().contains(path)) << path << " has no row in the table of roles";
        const Row& row = RouteTable().at(path);
        EXPECT_EQ(needs, std::string(row.Needs)) << path;
        const Reach& reach = RoleTable().at(row.Needs);
        const Probe theirs = MakeProbe(tokens["admin"], true);
        const Probe others = MakeProbe(tokens["admin"], false);
        for (const char* login : MEMBERS) {
            for (const bool own : {false, true}) {
                SCOPED_TRACE(path + " as " + login + (own ? " on their book" : " on another's book"));
                const StandIn::Reply reply =
                    PostEditor(path, ParamsFor(row, own ? theirs : others, login, ids.at(login)), tokens[login]);
                const bool allowed = (own ? reach.OwnBook : reach.ForeignBook).contains(login);
                EXPECT_EQ(CodeOf(reply) == ACCESS_DENIED, !allowed) << reply.Body.left(200).toStdString();
                EXPECT_NE(CodeOf(reply), INVALID_ACCESS_TOKEN);
                if (!allowed) {
                    EXPECT_EQ(reply.Status, 403);
                }
            }
        }
    }
    for (const auto& [path, row] : RouteTable()) {
        EXPECT_TRUE(routes.contains(path)) << path << " is in the table but not on the server";
    }
}

// A change to a chapter, its test values or a character is checked against the book that holds it, whatever book the
// call names besides; and a changed character stays in its book. Every content manager changes the characters of
// every book.
TEST_F(StandInEditorRoles, ChangesToChaptersAndCharactersAreCheckedOnTheBookThatHoldsThem) {
    struct Member {
        const char* Login;
        int OwnBook;
    };
    struct Case {
        int Book;
        int Chapter;
        std::set<std::string> MayChange;
    };
    const Case first{1, 101, {"admin", "reviewer", "editor", "limited_editor"}};
    const Case second{2, 201, {"admin", "reviewer", "cm"}};
    const std::string admin = EditorToken("admin");
    for (const Member& member : {Member{"cm", 2}, Member{"editor", 1}, Member{"limited_editor", 1}, Member{"admin", 2},
                                 Member{"reviewer", 1}}) {
        const std::string token = EditorToken(member.Login);
        for (const auto& [book, chapter, mayChange] : {first, second}) {
            SCOPED_TRACE(std::string(member.Login) + ", book " + std::to_string(book));
            Json character = PostEditor("characters/byBook", {{"bookId", book}}, admin).Parsed().at(0);
            character["bookId"] = member.OwnBook;
            const Json sentSet = {{"chapterId", chapter}, {"variables", {{"gold", "1"}}}};
            const std::vector<std::pair<std::string, Json>> calls{
                {"chapters/update", {{"id", chapter}, {"bookId", member.OwnBook}}},
                {"scripts/save", {{"chapterId", chapter}, {"bookId", member.OwnBook}, {"text", "Hi"}}},
                {"testVariables/save", {{"testVariables", sentSet}, {"bookId", member.OwnBook}}},
                {"characters/create", {{"character", {{"bookId", book}, {"name", "probe"}}}}},
                {"characters/update", {{"character", character}, {"bookId", member.OwnBook}}},
            };
            for (const auto& [path, params] : calls) {
                const bool allowed =
                    mayChange.contains(member.Login) || (path == "characters/update" && member.Login == "cm"s);
                const StandIn::Reply reply = PostEditor(path, params, token);
                EXPECT_EQ(CodeOf(reply) == ACCESS_DENIED, !allowed)
                    << path << ": " << reply.Body.left(200).toStdString();
            }
            EXPECT_EQ(PostEditor("characters/byId", {{"id", character["id"]}}, admin).Parsed().at("bookId"), book);
        }
    }
}

// An update of a book takes its state as the edit dialog sets it, a released book's badge; announcing a book and
// changing a draft's state are the administrators', as their own path is, and a state is one that the game knows.
TEST_F(StandInEditorRoles, ABooksUpdateTakesOnlyTheBadgeOfAReleasedBookFromAReviewer) {
    const std::string admin = EditorToken("admin");
    const std::string reviewer = EditorToken("reviewer");
    const auto update = [&](const std::string& token, int bookId, int state) {
        const Json book = PostEditor("books/get", {{"id", bookId}}, admin).Parsed();
        Json form = Json::object();
        for (const char* field : {"id", "title", "summary", "coverPrefix", "endEpisodeBack", "wardrobeBack",
                                  "chaptersPlanned", "language", "bookKey", "startBook"}) {
            form[field] = book[field];
        }
        form["state"] = state;
        return PostEditor("books/update", form, token);
    };
    const auto stateOf = [&](int bookId) { return PostEditor("books/get", {{"id", bookId}}, admin).Parsed()["state"]; };
    constexpr int RELEASED_BOOK = 2;
    constexpr int DRAFT_BOOK = 20;
    EXPECT_EQ(update(reviewer, RELEASED_BOOK, 2).Parsed().value("state", -1), 2) << "a badge";
    EXPECT_EQ(CodeOf(update(reviewer, RELEASED_BOOK, 1)), ACCESS_DENIED) << "an announcement";
    EXPECT_EQ(CodeOf(update(reviewer, DRAFT_BOOK, 1)), ACCESS_DENIED) << "an announcement";
    EXPECT_EQ(CodeOf(update(reviewer, DRAFT_BOOK, 4)), ACCESS_DENIED) << "a draft's state";
    EXPECT_EQ(update(reviewer, DRAFT_BOOK, stateOf(DRAFT_BOOK)).Status, 200) << "the state as it was";
    for (const int wrong : {3, 99, -7}) {
        EXPECT_EQ(CodeOf(update(admin, RELEASED_BOOK, wrong)), 201) << wrong;
        EXPECT_EQ(CodeOf(PostEditor("books/updateState", {{"bookId", RELEASED_BOOK}, {"state", wrong}}, admin)), 201);
    }
    EXPECT_EQ(stateOf(RELEASED_BOOK), 2);
    EXPECT_EQ(update(admin, DRAFT_BOOK, 1).Parsed().value("state", -1), 1);
}

// The top panel's administrative tools are for ADMIN and CM, and publishing, releasing and deleting a book, a chapter
// or a character for ADMIN: the server holds to it whatever a client shows.
TEST_F(StandInEditorRoles, TheAdministrativeToolsAndPublishingAskTheirRoles) {
    const std::regex adminTools("(suggestTranslation|promo|massnotification|news|bookOffer|bookRating|userManagement|"
                                "fortuneWheel)/.*");
    const std::regex adminOnly("(books|chapters|characters|scripts)/(publish|unpublish|delete|release)");
    const Json routes = _server.EditorRoutes();
    for (const auto& [path, needs] : routes.items()) {
        if (std::regex_match(path, adminOnly)) {
            EXPECT_EQ(needs, "ADMIN") << path;
        } else if (std::regex_match(path, adminTools)) {
            EXPECT_TRUE(needs == "ADMIN_TOOLS" || needs == "ADMIN") << path << " asks " << needs;
        }
    }
}

} // namespace
} // namespace Taleon
