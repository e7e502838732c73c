/*
 * Answers the editor's queries about its users: the one signed in, those allowed on a book, and
 * those of given roles or ids. The handlers read their parameters from the call, ask call.Users
 * and return JSON. The filters by role or id start from the full list and erase what does not
 * match, so the remaining users keep that list's order.
 */
#include "editor/EditorRoutes.h"

namespace Taleon::Standin {
namespace {

Json ListOf(const std::vector<EditorUser>& users) {
    Json list = Json::array();
    for (const EditorUser& user : users) {
        list.push_back(ToJson(user));
    }
    return list;
}

// The role comes as its number, and LIMITED_EDITOR is the highest one accepted.
Role NamedRole(const EditorCall& call) {
    return static_cast<Role>(call.Params().IntBetween("role", 0, static_cast<int>(Role::LIMITED_EDITOR)));
}

Json Current(EditorCall& call) {
    return {{"user", ToJson(call.Me())}, {"bookIds", call.Users.BookIds(call.Me().Id)}};
}

Json Allowed(EditorCall& call) {
    return ListOf(call.Users.AllowedOn(call.Params().Int("bookId")));
}

Json ByRole(EditorCall& call) {
    std::vector<EditorUser> users = call.Users.All();
    std::erase_if(users, [role = NamedRole(call)](const EditorUser& user) { return user.UserRole != role; });
    return ListOf(users);
}

/// The users who can be given a book at this role: those with that role or fewer rights.
Json ByRoleEqualOrLess(EditorCall& call) {
    std::vector<EditorUser> users = call.Users.All();
    // Greater numbers mean fewer rights: for role 1, users of role 0 go and the rest stay.
    std::erase_if(users, [role = NamedRole(call)](const EditorUser& user) { return user.UserRole < role; });
    return ListOf(users);
}

Json ByIds(EditorCall& call) {
    const auto ids = call.Params().As<std::vector<int>>("ids");
    std::vector<EditorUser> users = call.Users.All();
    // An id without a user adds nothing, and a repeated id still gives its user once.
    std::erase_if(users, [&](const EditorUser& user) { return std::ranges::count(ids, user.Id) == 0; });
    return ListOf(users);
}

EditorRoutes UserRoutes() {
    return {
        {"user/current", {&Current, Permission::USER}},
        {"user/allowed", {&Allowed, Permission::USER}},
        {"user/byRole", {&ByRole, Permission::USER}},
        {"user/byRoleEqualOrLess", {&ByRoleEqualOrLess, Permission::USER}},
        {"user/getByIds", {&ByIds, Permission::USER}},
    };
}

} // namespace

EDITOR_ROUTES(UserRoutes);

} // namespace Taleon::Standin
