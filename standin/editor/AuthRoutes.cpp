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
    const auto owner =
        call.Base.Accounts.FindSecret(SecretKind::EDITOR_REFRESH_TOKEN, call.Params().Text("refreshToken"));
    if (!owner) {
        throw ApiError(ErrorCode::INVALID_REFRESH_TOKEN, "invalid refresh token");
    }
    if (owner->Expires < call.Base.Now) {
        throw ApiError(ErrorCode::REFRESH_TOKEN_EXPIRED, "refresh token expired");
    }
    call.Base.Accounts.Renewed(SecretKind::EDITOR_REFRESH_TOKEN, call.Params().Text("refreshToken"), call.Base.Now);
    return IssueEditorTokens(call, owner->PlayerId);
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
