#include "standin/StandInTest.h"

#include <regex>
#include <set>

namespace Taleon {
namespace {

constexpr int ACCESS_DENIED = 106;
constexpr int INVALID_ACCESS_TOKEN = 101;
/// A book that no seeded user has been given.
constexpr int FOREIGN_BOOK = 999;

struct Member {
    const char* Login;
    /// The book that the user may change as theirs; the foreign one for those who have none.
    int OwnBook;
};

const std::vector<Member>& Members() {
    static const std::vector<Member> MEMBERS{
        {"admin", FOREIGN_BOOK}, {"reviewer", FOREIGN_BOOK}, {"cm", 2}, {"editor", 1}, {"limited_editor", 1}};
    return MEMBERS;
}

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
        {"SAVE_PRESETS", {{"admin", "reviewer", "editor", "limited_editor"}, ALL}},
    };
    return TABLE;
}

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

// Each path is called by each role for a book that is not theirs and for one that is: a role is refused exactly
// where its permission does not reach, and nowhere else is ACCESS_DENIED the answer.
TEST_F(StandInEditorRoles, EachRoleIsRefusedExactlyThePathsItsPermissionDoesNotReach) {
    std::map<std::string, std::string> tokens;
    for (const Member& member : Members()) {
        tokens[member.Login] = EditorToken(member.Login);
    }
    const Json routes = _server.EditorRoutes();
    for (const auto& [path, needs] : routes.items()) {
        ASSERT_TRUE(RoleTable().contains(needs)) << path << " asks an unknown permission " << needs;
        const Reach& reach = RoleTable().at(needs);
        for (const Member& member : Members()) {
            for (const bool own : {false, true}) {
                SCOPED_TRACE(path + " as " + member.Login + (own ? " for their book" : " for another's book"));
                const StandIn::Reply reply =
                    PostEditor(path, {{"bookId", own ? member.OwnBook : FOREIGN_BOOK}}, tokens[member.Login]);
                const bool allowed = (own ? reach.OwnBook : reach.ForeignBook).contains(member.Login);
                EXPECT_EQ(CodeOf(reply) == ACCESS_DENIED, !allowed) << reply.Body.left(200).toStdString();
                EXPECT_NE(CodeOf(reply), INVALID_ACCESS_TOKEN);
                if (!allowed) {
                    EXPECT_EQ(reply.Status, 403);
                }
            }
        }
    }
}

// A change to a chapter or a character is checked against the book that holds it, whatever book the call names. For
// these two books the roles that may change the book are also those that may change and save its characters.
TEST_F(StandInEditorRoles, ChangesToChaptersAndCharactersAreForThoseWhoMayChangeTheirBook) {
    struct Case {
        int Book;
        int Chapter;
        std::set<std::string> Allowed;
    };
    const Case first{1, 101, {"admin", "reviewer", "editor", "limited_editor"}};
    const Case second{2, 201, {"admin", "reviewer", "cm"}};
    const std::string admin = EditorToken("admin");
    for (const Member& member : Members()) {
        const std::string token = EditorToken(member.Login);
        for (const auto& [book, chapter, allowed] : {first, second}) {
            SCOPED_TRACE(std::string(member.Login) + ", book " + std::to_string(book));
            const Json cast = PostEditor("characters/byBook", {{"bookId", book}}, admin).Parsed();
            ASSERT_FALSE(cast.empty());
            Json character = cast[0];
            character["bookId"] = member.OwnBook;
            const std::vector<std::pair<std::string, Json>> calls{
                {"chapters/update", {{"id", chapter}, {"bookId", member.OwnBook}}},
                {"scripts/save", {{"chapterId", chapter}, {"bookId", member.OwnBook}, {"text", "Hi"}}},
                {"characters/create", {{"character", {{"bookId", book}, {"name", "probe"}}}}},
                {"characters/update", {{"character", character}, {"bookId", member.OwnBook}}},
            };
            for (const auto& [path, params] : calls) {
                const StandIn::Reply reply = PostEditor(path, params, token);
                EXPECT_EQ(CodeOf(reply) == ACCESS_DENIED, !allowed.contains(member.Login))
                    << path << ": " << reply.Body.left(200).toStdString();
            }
        }
    }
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
