/*
 * Collects the route tables that the editor's files register at static initialization, and decides
 * whether a caller may use a route. RequirePermission judges by role first and, where the
 * permission depends on a book, by the book that the route finds in the call. The lookups and the
 * token answer shared by several route files are here too.
 */
#include "editor/EditorRoutes.h"
#include "game/CharacterTable.h"

#include <algorithm>

namespace Taleon::Standin {
namespace {

// A static inside the function is built at first use, so it exists whichever file's static
// initializer registers first.
std::vector<EditorRoutes (*)()>& Registered() {
    static std::vector<EditorRoutes (*)()> tables;
    return tables;
}

bool IsOneOf(Role role, std::initializer_list<Role> roles) {
    return std::ranges::find(roles, role) != roles.end();
}

std::optional<int> NamedBook(EditorCall& call, const EditorRoute& route) {
    if (route.Book) {
        return route.Book(call);
    }
    const int id = call.Params().Int("bookId");
    return call.Base.Store.FindBook(id) ? std::optional(id) : std::nullopt;
}

/// ADMIN and REVIEWER change every book; the others only the books given to them, and none that the server lacks.
bool MayChangeBook(EditorCall& call, const EditorRoute& route) {
    // These roles pass before the book is looked up, so their handlers must cope with an unknown
    // book themselves.
    if (IsOneOf(call.Me().UserRole, {Role::ADMIN, Role::REVIEWER})) {
        return true;
    }
    const std::optional<int> book = NamedBook(call, route);
    return book && std::ranges::count(call.Users.BookIds(call.Me().Id), *book) > 0;
}

bool IsAllowed(EditorCall& call, const EditorRoute& route) {
    // Me() ends the call when nobody is signed in, which is why RequirePermission tests for OPEN
    // before coming here.
    const Role role = call.Me().UserRole;
    switch (route.Needs) {
    case Permission::OPEN:
    case Permission::USER: return true;
    case Permission::ADMIN_TOOLS: return IsOneOf(role, {Role::ADMIN, Role::CM});
    case Permission::REVIEW: return IsOneOf(role, {Role::ADMIN, Role::REVIEWER});
    case Permission::ADMIN: return role == Role::ADMIN;
    case Permission::CHANGE_BOOK: return MayChangeBook(call, route);
    case Permission::CHANGE_CHARACTERS: return role == Role::CM || MayChangeBook(call, route);
    }
    return false;
}

} // namespace

bool RegisterEditorRoutes(EditorRoutes (*make)()) {
    Registered().push_back(make);
    // The result only gives EDITOR_ROUTES a value to initialize its constant with, which makes the
    // call run at startup.
    return true;
}

EditorRoutes AllEditorRoutes() {
    EditorRoutes all;
    for (const auto make : Registered()) {
        // merge keeps the entry already present, so when two tables hold the same path, the one
        // registered earlier stays.
        all.merge(make());
    }
    return all;
}

void RequirePermission(EditorCall& call, const EditorRoute& route) {
    if (route.Needs != Permission::OPEN && !IsAllowed(call, route)) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "not allowed for this role");
    }
}

std::optional<int> BookOfChapter(EditorCall& call, const char* field) {
    const std::optional<Chapter> chapter = call.Base.Store.FindChapter(call.Params().Int(field));
    return chapter ? std::optional(chapter->BookId) : std::nullopt;
}

std::optional<int> BookOfCharacter(EditorCall& call, int characterId) {
    const std::optional<Json> character = CharacterTable(call.Base.Db, call.Base.Game).Find(characterId);
    return character ? IntOf(character->value("bookId", Json(0))) : std::nullopt;
}

Json IssueEditorTokens(EditorCall& call, int userId) {
    // Both values are end times, not durations: at 1000 with a lifetime of 3600, "accessExpiresIn"
    // is 4600.
    const Seconds accessEnd = call.Base.Now + call.Base.Rules().AccessTokenSec;
    const Seconds refreshEnd = call.Base.Now + call.Base.Rules().RefreshTokenSec;
    IssuedPair pair = call.Base.Accounts.IssuePair(EDITOR_TOKENS, userId, accessEnd, refreshEnd, call.Base.Now);
    return {{"accessToken", std::move(pair.AccessToken)},
            {"refreshToken", std::move(pair.RefreshToken)},
            {"accessExpiresIn", accessEnd},
            {"refreshExpiresIn", refreshEnd}};
}

} // namespace Taleon::Standin
