#pragma once

#include "game/base/model/Account.h"

namespace Taleon {

enum class AuthResultCode {
    OK,
    AUTH_ERROR,
    ACCOUNT_NOT_FOUND,
    ACCOUNT_ALREADY_REGISTERED,
    AUTHORIZATION_FAULT,
    CANCELLED,
    REVOKE_ERROR
};
ENUM_TABLE(AuthResultCode, OK, AUTH_ERROR, ACCOUNT_NOT_FOUND, ACCOUNT_ALREADY_REGISTERED, AUTHORIZATION_FAULT,
           CANCELLED, REVOKE_ERROR)

enum class LoginResultCode { OK, LOGIN_NOT_FOUND, INVALID_PASSWORD };
ENUM_TABLE(LoginResultCode, OK, LOGIN_NOT_FOUND, INVALID_PASSWORD)

/// How a sign-in on the server went. A refusal is a result, not a failure; it has no user and no account types.
template <class Code>
struct SignInResult {
    Code ResultCode = Code::OK;
    std::optional<Taleon::AuthUser> AuthUser;
    std::vector<AccountType> AccountTypes;

    static SignInResult Success(std::optional<Taleon::AuthUser> authUser, std::vector<AccountType> accountTypes) {
        return {Code::OK, std::move(authUser), std::move(accountTypes)};
    }
    static SignInResult Error(Code resultCode) { return {resultCode, std::nullopt, {}}; }

    bool IsSuccess() const { return ResultCode == Code::OK; }
};

/// Of a sign-in with a provider's account.
using AuthResult = SignInResult<AuthResultCode>;
/// Of a sign-in with the game account's own credentials.
using LoginResult = SignInResult<LoginResultCode>;

/// How binding a provider's account to the player went.
struct AttachResult {
    AuthResultCode ResultCode = AuthResultCode::OK;
    /// After a refusal, the player who already owns the account.
    QString AuthUserId;

    bool IsSuccess() const { return ResultCode == AuthResultCode::OK; }
};

} // namespace Taleon
