#pragma once

#include "core/api/TokenPair.h"
#include "game/accounts/model/AuthResults.h"
#include "platform/base/Ref.h"

namespace Taleon {

enum class GdprStatus { ACTIVE, REMOVED };

/// The server's answer to a sign-in: its result, and the session that it opens.
template <class Code>
struct SignInResponse {
    Code ResultCode = Code::OK;
    std::optional<Taleon::AuthUser> AuthUser;
    std::vector<AccountType> AccountTypes;
    Ref<Taleon::TokenPair> TokenPair;
    /// The server's clock minus the device's, in seconds.
    int TimeDelta = 0;
    Taleon::GdprStatus GdprStatus = Taleon::GdprStatus::ACTIVE;

    static constexpr auto FIELDS = Fields(FIELD(ResultCode), FIELD(AuthUser), FIELD(AccountTypes), FIELD(TokenPair),
                                          FIELD(TimeDelta), FIELD(GdprStatus));

    bool IsSuccess() const { return ResultCode == Code::OK; }
    SignInResult<Code> ToResult() const {
        return IsSuccess() ? SignInResult<Code>::Success(AuthUser, AccountTypes)
                           : SignInResult<Code>::Error(ResultCode);
    }
};

using AuthResponse = SignInResponse<AuthResultCode>;
using LoginResponse = SignInResponse<LoginResultCode>;

/// The server's answer to binding a provider's account.
struct AttachResponse {
    AuthResultCode ResultCode = AuthResultCode::OK;
    /// The player who already owns the account.
    QString OldUserId;

    static constexpr auto FIELDS = Fields(FIELD(ResultCode), FIELD(OldUserId));
};

} // namespace Taleon
