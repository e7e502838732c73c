/*
 * Builds the account requests and turns the server's answers into results. Nearly all requests
 * start from `AuthRequest`, and those that name an outside account get its credentials from
 * `WithAccount`. Most then go through `Send`, while the last three calls use the hub. Only
 * `Install` changes the API client: registering, authenticating, logging in and refreshing pass
 * through it, and the other calls leave the session's tokens as they were.
 */
#include "game/accounts/auth/AuthEndpoint.h"

#include "core/api/ApiClient.h"
#include "core/device/DeviceInfoService.h"
#include "core/device/PlatformUtils.h"
#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "core/util/TimeUtils.h"
#include "game/accounts/model/AuthExceptions.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/config/GameConfig.h"
#include "platform/device/Application.h"

namespace Taleon {
namespace {

constexpr int RETRY_COUNT = 5;

ApiRequest::Builder AuthRequest(const QString& path) {
    return ApiRequest::Create(path).MaxRetryCount(RETRY_COUNT);
}

// Appends to whatever the builder already holds: `Attach` hands in one with `userId` set and gets
// it back with the account's id, type and extra parameters added.
ApiRequest::Builder WithAccount(ApiRequest::Builder request, const AccountCredentials& credentials) {
    return request.AddParam("accountId", credentials.AccountLogin)
        .AddParam("accountType", credentials.AccountType)
        .AddParams(credentials.AccountParams);
}

} // namespace

void AuthEndpoint::Describe(Injections<AuthEndpoint>& d) {
    d.Inject(&AuthEndpoint::_hub, &AuthEndpoint::_apiClient, &AuthEndpoint::_gameConfig);
}

// The request is taken by value, so the coroutine keeps its own reference and can still read the
// path after the wait.
template <class Response>
Task<Response> AuthEndpoint::Send(Ref<ApiRequest> request) {
    // Asking for an optional keeps an empty answer apart from a real one: for a `bool` call, a
    // `false` from the server is returned, and only a missing value throws.
    std::optional<Response> response = co_await _apiClient->Request<std::optional<Response>>(request);
    if (!response) {
        throw InvalidOperationException("Empty answer to " + request->Path);
    }
    co_return std::move(*response);
}

// Serves both kinds of response, which differ in their result code. A refusal is returned as a
// result too, not thrown, and leaves the client's tokens and time delta untouched.
template <class Code>
SignInResult<Code> AuthEndpoint::Install(const SignInResponse<Code>& response) {
    if (response.IsSuccess()) {
        _apiClient->SetTokenPair(response.TokenPair);
        _apiClient->SetTimeDelta(response.TimeDelta);
    }
    return response.ToResult();
}

// Collected anew for each sign-in request, so a changed language is picked up and `clientTime` is
// the moment when the request was built.
OrderedMap<QString, JsonValue> AuthEndpoint::GetAdditionalAuthParams() const {
    using JsonRules::ToValue;
    return {
        {"platform", ToValue(PlatformUtils::Detect())},
        {"version", ToValue(_gameConfig->Version())},
        {"lang", ToValue(LangUtils::GetBookLanguage(SettingsData::Lang()))},
        {"installerName", ToValue(Application::InstallerName())},
        {"clientTime", ToValue(TimeUtils::Now())},
    };
}

// `IgnoreAuth` is set because this request is what obtains a session: the account's credentials
// identify the player, not the tokens held so far.
Ref<ApiRequest> AuthEndpoint::SignInRequest(const QString& path, const AccountCredentials& credentials) const {
    return WithAccount(AuthRequest(path), credentials).AddParams(GetAdditionalAuthParams()).IgnoreAuth(true).Build();
}

// Shared by `Login` and `RefreshToken`, so both send the same request and differ only in how they
// treat the answer.
Ref<ApiRequest> AuthEndpoint::LoginRequest(const QString& login, const QString& password) const {
    return AuthRequest("auth/login")
        .AddParam("userId", login)
        .AddParam("password", password)
        .AddParams(GetAdditionalAuthParams())
        .IgnoreAuth(true)
        .Build();
}

Promise<AuthResult> AuthEndpoint::Register(AccountCredentials credentials) {
    co_return Install(co_await Send<AuthResponse>(SignInRequest("auth/register", credentials)));
}

Promise<AuthResult> AuthEndpoint::Authenticate(AccountCredentials credentials) {
    const AuthResponse response = co_await Send<AuthResponse>(SignInRequest("auth/authenticate", credentials));
    // Has to come before `Install`: thrown here, the exception keeps a removed account's tokens
    // out of the client.
    if (response.GdprStatus == GdprStatus::REMOVED) {
        throw GdprException("gdpr removed, accountId = " + credentials.AccountLogin);
    }
    co_return Install(response);
}

Promise<LoginResult> AuthEndpoint::Login(QString accountLogin, QString accountPassword) {
    const LoginResponse response = co_await Send<LoginResponse>(LoginRequest(accountLogin, accountPassword));
    // The same order as in `Authenticate`: check for removal first, install afterwards.
    if (response.GdprStatus == GdprStatus::REMOVED) {
        throw GdprException("gdpr removed, playerId = " + accountLogin);
    }
    co_return Install(response);
}

Promise<bool> AuthEndpoint::RefreshToken(QString accountLogin, QString accountPassword) {
    const LoginResult result = Install(co_await Send<LoginResponse>(LoginRequest(accountLogin, accountPassword)));
    // A refusal has installed nothing by now, so the client still holds its former tokens. The
    // method gives `true` or throws; it does not return `false`.
    if (!result.IsSuccess()) {
        throw TokenException("refresh token error. resultCode=" + EnumName(result.ResultCode));
    }
    co_return true;
}

Task<std::optional<std::vector<AccountType>>> AuthEndpoint::MigrateCrossplatform(AuthUser authUser) {
    const auto request = AuthRequest("auth/migratecrossplatform")
                             .AddParam("newPlayerId", authUser.Id)
                             .AddParam("login", authUser.Login)
                             .AddParam("password", authUser.Password)
                             .IgnoreAuth(true)
                             .Build();
    const AuthResponse response = co_await Send<AuthResponse>(request);
    // An empty list means that the server agreed but named no account types; nothing at all means
    // that it refused. An empty answer still throws in `Send`.
    co_return response.IsSuccess() ? std::optional(response.AccountTypes) : std::nullopt;
}

Task<AuthResult> AuthEndpoint::Restore(AccountCredentials credentials) {
    const auto request = WithAccount(AuthRequest("auth/restore"), credentials)
                             .AddParam("deviceId", DeviceInfoService::GetDeviceUniqId())
                             .AddParam("platform", PlatformUtils::Detect())
                             .Build();
    // `ToResult` without `Install`: the caller learns the outcome, but the client does not switch
    // to another session.
    co_return (co_await Send<AuthResponse>(request)).ToResult();
}

Promise<AttachResult> AuthEndpoint::Attach(QString authUserId, AccountCredentials credentials) {
    const auto request = WithAccount(AuthRequest("auth/attach").AddParam("userId", authUserId), credentials)
                             .AddParam("platform", PlatformUtils::Detect())
                             .Build();
    const AttachResponse response = co_await Send<AttachResponse>(request);
    // A refusal comes back as the result code with the old user's id beside it, so callers must
    // look at the code and not wait for an exception.
    co_return {response.ResultCode, response.OldUserId};
}

Promise<AuthResult> AuthEndpoint::Replace(QString authUserId, AccountCredentials credentials) {
    const auto request =
        WithAccount(ApiRequest::Create("auth/replace").AddParam("replaceUserId", authUserId), credentials).Build();
    co_return (co_await Send<AuthResponse>(request)).ToResult();
}

// The separate account type is ignored; the one that is sent comes from the credentials.
Promise<bool> AuthEndpoint::Revoke(AccountType /*accountType*/, AccountCredentials credentials) {
    co_return co_await Send<bool>(WithAccount(AuthRequest("auth/revoke"), credentials).Build());
}

// Only the account type is sent, so passing a different user id changes nothing.
Promise<bool> AuthEndpoint::Detach(QString /*authUserId*/, AccountType accountType) {
    return Send<bool>(AuthRequest("auth/detach").AddParam("accountType", accountType).Build());
}

// This call and the two below bypass `Send`, so its exception for an empty answer does not cover
// them.
Task<bool> AuthEndpoint::DetachAll() {
    return _hub->Request<bool>(AuthRequest("auth/detachAll").FireOnError(false).Build());
}

Task<std::vector<AccountType>> AuthEndpoint::GetBindedAccounts() {
    return _hub->Request<std::vector<AccountType>>(AuthRequest("auth/getAccounts").FireOnError(false).Build());
}

Task<bool> AuthEndpoint::HasBindedFacebook() {
    return _hub->Request<bool>(AuthRequest("auth/hasBindedFacebook").FireOnError(false).Build());
}

} // namespace Taleon
