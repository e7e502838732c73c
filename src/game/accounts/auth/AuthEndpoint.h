#pragma once

#include "core/api/ApiRequest.h"
#include "core/ioc/Injection.h"
#include "game/accounts/auth/AuthResponses.h"
#include "game/accounts/model/IAccountEndpoint.h"

namespace Taleon {

class ApiClient;
class GameApiClient;
class GameConfig;

/// The server's account calls. Registering, authenticating and logging in install the new session's tokens in the
/// client; the last two throw `GdprException` for an account that was removed.
class AuthEndpoint : public Object, public IAccountEndpoint {
public:
    static void Describe(Injections<AuthEndpoint>& d);

    Promise<AuthResult> Register(AccountCredentials credentials) override;
    Promise<AuthResult> Authenticate(AccountCredentials credentials) override;
    Promise<LoginResult> Login(QString accountLogin, QString accountPassword) override;
    Promise<AttachResult> Attach(QString authUserId, AccountCredentials credentials) override;
    Promise<bool> Detach(QString authUserId, AccountType accountType) override;
    Promise<AuthResult> Replace(QString authUserId, AccountCredentials credentials) override;
    Promise<bool> Revoke(AccountType accountType, AccountCredentials credentials) override;

    /// Logs in only for new tokens; a refusal is a `TokenException`.
    Promise<bool> RefreshToken(QString accountLogin, QString accountPassword);
    /// The account types of the player taken over, or nothing when the server refuses.
    Task<std::optional<std::vector<AccountType>>> MigrateCrossplatform(AuthUser authUser);
    Task<AuthResult> Restore(AccountCredentials credentials);

    Task<bool> DetachAll();
    Task<std::vector<AccountType>> GetBindedAccounts();
    Task<bool> HasBindedFacebook();

private:
    /// Past the hub, whose repair would log in from inside a login. Throws on an empty answer.
    template <class Response>
    Task<Response> Send(Ref<ApiRequest> request);
    template <class Code>
    SignInResult<Code> Install(const SignInResponse<Code>& response);

    OrderedMap<QString, JsonValue> GetAdditionalAuthParams() const;
    Ref<ApiRequest> SignInRequest(const QString& path, const AccountCredentials& credentials) const;
    Ref<ApiRequest> LoginRequest(const QString& login, const QString& password) const;

    Ref<GameApiClient> _hub;
    Ref<ApiClient> _apiClient;
    Ref<GameConfig> _gameConfig;
};

} // namespace Taleon
