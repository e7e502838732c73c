#include "editor/EditorRoutes.h"

#include <algorithm>

namespace Taleon::Standin {
namespace {

std::vector<EditorRoutes (*)()>& Registered() {
    static std::vector<EditorRoutes (*)()> tables;
    return tables;
}

bool IsOneOf(Role role, std::initializer_list<Role> roles) {
    return std::ranges::find(roles, role) != roles.end();
}

bool OwnsBook(EditorCall& call, int bookId) {
    return std::ranges::count(call.Users.BookIds(call.Me().Id), bookId) > 0;
}

bool MayChangeBook(EditorCall& call) {
    return IsOneOf(call.Me().UserRole, {Role::ADMIN, Role::REVIEWER}) || OwnsBook(call, call.Params().Int("bookId"));
}

bool IsAllowed(EditorCall& call, Permission needs) {
    const Role role = call.Me().UserRole;
    switch (needs) {
    case Permission::OPEN:
    case Permission::USER: return true;
    case Permission::ADMIN_TOOLS: return IsOneOf(role, {Role::ADMIN, Role::CM});
    case Permission::REVIEW: return IsOneOf(role, {Role::ADMIN, Role::REVIEWER});
    case Permission::ADMIN: return role == Role::ADMIN;
    case Permission::CHANGE_BOOK: return MayChangeBook(call);
    case Permission::CHANGE_CHARACTERS: return role == Role::CM || MayChangeBook(call);
    case Permission::SAVE_PRESETS: return role != Role::CM || OwnsBook(call, call.Params().Int("bookId"));
    }
    return false;
}

} // namespace

bool RegisterEditorRoutes(EditorRoutes (*make)()) {
    Registered().push_back(make);
    return true;
}

EditorRoutes AllEditorRoutes() {
    EditorRoutes all;
    for (const auto make : Registered()) {
        all.merge(make());
    }
    return all;
}

void RequirePermission(EditorCall& call, Permission needs) {
    if (needs != Permission::OPEN && !IsAllowed(call, needs)) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "not allowed for this role");
    }
}

Json IssueEditorTokens(EditorCall& call, int userId) {
    const Seconds accessEnd = call.Base.Now + call.Base.Rules().AccessTokenSec;
    const Seconds refreshEnd = call.Base.Now + call.Base.Rules().RefreshTokenSec;
    AccountTable& secrets = call.Base.Accounts;
    return {{"accessToken", secrets.IssueSecret(SecretKind::EDITOR_ACCESS_TOKEN, {userId, accessEnd})},
            {"refreshToken", secrets.IssueSecret(SecretKind::EDITOR_REFRESH_TOKEN, {userId, refreshEnd})},
            {"accessExpiresIn", accessEnd},
            {"refreshExpiresIn", refreshEnd}};
}

} // namespace Taleon::Standin
