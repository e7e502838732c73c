#include "editor/EditorRoutes.h"

namespace Taleon::Standin {
namespace {

/// A bare token pair; a wrong pair is the API's error, never a token pair.
Json Login(EditorCall& call) {
    const auto user = call.Users.SignIn(call.Params().TextOrEmpty("login"), call.Params().TextOrEmpty("password"));
    if (!user) {
        throw ApiError(ErrorCode::INVALID_LOGIN_OR_PASS, "invalid login or password");
    }
    call.Caller = user;
    return IssueEditorTokens(call, user->Id);
}

Json Refresh(EditorCall& call) {
    const SecretOwner owner =
        call.Base.Accounts.Renew(SecretKind::EDITOR_REFRESH_TOKEN, call.Params().Text("refreshToken"), call.Base.Now);
    return IssueEditorTokens(call, owner.PlayerId);
}

EditorRoutes EditorAuthRoutes() {
    return {
        {"auth/login", {&Login, Permission::OPEN}},
        {"auth/refresh", {&Refresh, Permission::OPEN}},
    };
}

} // namespace

EDITOR_ROUTES(EditorAuthRoutes);

} // namespace Taleon::Standin
