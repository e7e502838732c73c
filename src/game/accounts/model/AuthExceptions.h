#pragma once

#include "game/accounts/model/AuthResults.h"

namespace Taleon {

/// An account operation was refused, broken off or failed.
class AuthException : public Exception {
public:
    explicit AuthException(AuthResultCode resultCode, QString userId = {})
        : Exception(EnumName(resultCode)), ResultCode(resultCode), UserId(std::move(userId)) {}
    AuthException(AuthResultCode resultCode, QString message, std::exception_ptr inner)
        : Exception(std::move(message), std::move(inner)), ResultCode(resultCode) {}

    AuthResultCode ResultCode;
    /// With `ACCOUNT_ALREADY_REGISTERED`, the player who owns the account.
    QString UserId;
};

/// The game account that a sign-in yielded. Throws `AuthException` for a refusal, or an answer without one.
inline const AuthUser& RequireSignedInUser(const AuthResult& result) {
    if (!result.IsSuccess() || !result.AuthUser) {
        throw AuthException(result.IsSuccess() ? AuthResultCode::AUTH_ERROR : result.ResultCode);
    }
    return *result.AuthUser;
}

/// A sign-in with a provider yielded no credentials.
class SignInException : public Exception {
public:
    static constexpr auto FAIL = "fail";
    static constexpr auto CANCELLED = "cancelled";

    explicit SignInException(QString code, QString message = {}, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)), Code(std::move(code)) {}

    static bool IsCancellation(const std::exception_ptr& failure) {
        const auto* signIn = ExceptionAs<SignInException>(failure);
        return signIn && signIn->Code == CANCELLED;
    }

    QString Code;
};

/// The failure of a provider's adapter; `Cancelled` when the player broke the sign-in off.
class AdapterException : public Exception {
public:
    explicit AdapterException(QString message, bool cancelled = false)
        : AdapterException(std::move(message), nullptr, cancelled) {}
    AdapterException(QString message, std::exception_ptr inner, bool cancelled = false)
        : Exception(std::move(message), std::move(inner)), Cancelled(cancelled) {}

    bool Cancelled;
};

/// Binding an account did not come about; `Canceled` when the player decided so.
class AttachAccountException : public Exception {
public:
    AttachAccountException(QString message, bool canceled) : Exception(std::move(message)), Canceled(canceled) {}

    bool Canceled;
};

/// There is no stored game account to log in with.
DECLARE_EXCEPTION(LoginException, Exception);
/// Logging in again for new tokens failed.
DECLARE_EXCEPTION(TokenException, Exception);
/// The account's data was removed at its player's request.
DECLARE_EXCEPTION(GdprException, Exception);

} // namespace Taleon
