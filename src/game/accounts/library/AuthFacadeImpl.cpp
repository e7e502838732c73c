/*
 * Carries out the account operations: it takes credentials from a provider, sends them to the
 * server and records the answer locally. Two stores have to agree, the list of bound providers and
 * the logged-in user, and they are changed to a new state only after the server has accepted.
 * `Register`, `Authenticate` and `Replace` write both through `Store`, while `Attach` and `Detach`
 * edit the list by one type. Failures around a provider sign-in pass through one of two handlers,
 * chosen by whether the operation can change the player.
 */
#include "game/accounts/library/AuthFacadeImpl.h"

#include "core/api/ApiException.h"
#include "core/config/Configuration.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/library/AccountAdapterManager.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/accounts/model/AuthExceptions.h"
#include "game/accounts/model/IAccountEndpoint.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AuthFacadeImpl");

QString For(AccountType type) {
    return "for accountType=" + EnumName(type);
}

QString For(const AuthUser& user, AccountType type) {
    return QString("for authUserId=%1 with accountType=%2").arg(user.Id, EnumName(type));
}

// Returns normally for any other failure, so the handlers go on to their own translation.
void ThrowIfCancelled(const std::exception_ptr& failure) {
    if (SignInException::IsCancellation(failure)) {
        throw AuthException(AuthResultCode::CANCELLED);
    }
}

/// For the operations that can change who is logged in.
[[noreturn]] void HandleSignInException(const std::exception_ptr& failure) {
    // These two have dialogs of their own, which no result code leads to.
    const auto* api = ExceptionAs<ApiException>(failure);
    if (ExceptionAs<GdprException>(failure) ||
        (api && api->ResponseCode() == ApiErrorCodes::VERSION_INVALID_OR_EXPIRED)) {
        std::rethrow_exception(failure);
    }
    ThrowIfCancelled(failure);
    // A failed provider sign-in arrives here as a `SignInException` wrapping the adapter's error;
    // its message and that inner error are passed on. Without an inner error the caller gets the
    // bare code.
    if (const auto* known = ExceptionAs<Exception>(failure); known && known->InnerException()) {
        throw AuthException(AuthResultCode::AUTH_ERROR, known->Message(), known->InnerException());
    }
    throw AuthException(AuthResultCode::AUTH_ERROR);
}

/// For the operations on the current player's providers.
[[noreturn]] void HandleBindingException(const std::exception_ptr& failure) {
    // Has to come first, or a sign-in that the player broke off would be reported as `AUTH_ERROR`.
    ThrowIfCancelled(failure);
    throw AuthException(AuthResultCode::AUTH_ERROR, "Sign in fault", failure);
}

} // namespace

void AuthFacadeImpl::Describe(Injections<AuthFacadeImpl>& d) {
    d.Inject(&AuthFacadeImpl::_adapterManager, &AuthFacadeImpl::_endpoint, &AuthFacadeImpl::_accountRepository,
             &AuthFacadeImpl::_authUserService);
}

void AuthFacadeImpl::Configure(const Ref<Configuration>& config) {
    _adapterManager->Configure(config);
    for (const ConfigValue& entry : config->GetList("activeAccounts.account")) {
        const Ref<Configuration> account = entry.AsTree();
        // An entry without a name, or with `active` off, is skipped. The resulting list is
        // consulted by `Register` and `Authenticate` only.
        if (account && account->FindString("name") && account->GetBoolean("active")) {
            _activeAccountTypes.append(EnumUtils::Require<AccountType>(account->GetString("name")));
        }
    }
}

// Touches the providers only; the stored user and the list of bound types stay as they are.
Promise<> AuthFacadeImpl::Logout() {
    return _adapterManager->SignOutAll();
}

// Uses the stored login and password, so no provider is asked to sign in.
Promise<> AuthFacadeImpl::Relogin() {
    const Ref<AuthUser> user = GetAuthUser();
    if (!user) {
        LOG->Warn("login error. user not found.");
        throw LoginException();
    }
    LOG->Debug("login for authUserId=" + user->Id);
    // An exception from this request leaves the method at once, so the stored user is erased only
    // when the server has answered with a refusal.
    const LoginResult result = co_await _endpoint->Login(user->Login, user->Password);
    const QString code = EnumName(result.ResultCode);
    LOG->Debug(QString("login complete with code=%1 authUserId=%2").arg(code, user->Id));
    if (!result.IsSuccess()) {
        // Not awaited: the user is cleared and the refusal thrown without waiting for the
        // providers.
        Logout();
        _authUserService->ClearAuthUser();
        LOG->Warn(QString("login failed. trying to do auth signin code = %1 authUserId=%2").arg(code, user->Id));
        throw AuthException(AuthResultCode::AUTH_ERROR);
    }
    // The server may send a user with its answer; if it does not, the one that just logged in is
    // saved again.
    _authUserService->SaveAuthUser(result.AuthUser.value_or(*user));
    LOG->Debug("login success. for authUserId=" + user->Id);
}

Promise<> AuthFacadeImpl::Register(AccountType accountType) {
    RequireActive(accountType, "register account");
    const QString subject = For(accountType);
    LOG->Debug("register account " + subject);
    AuthResult result;
    try {
        // Signing out first keeps a provider from going on with the session of an earlier account.
        co_await Logout();
        LOG->Debug("logout success. " + subject);
        // From here on no user is stored, so a sign-in that is cancelled or fails leaves the game
        // without one. `Authenticate` does not do this.
        _authUserService->ClearAuthUser();
        result = co_await _endpoint->Register(co_await SignIn(accountType, subject));
    } catch (...) {
        HandleSignInException(std::current_exception());
    }
    LOG->Debug(QString("register complete with result=%1. %2").arg(EnumName(result.ResultCode), subject));
    if (!result.IsSuccess()) {
        LOG->Error("register failed. " + subject);
    }
    // Throws for a refusal, which is why the block above only logs and why the user can be
    // dereferenced below.
    Store(result);
    LOG->Debug("register success. " + For(*result.AuthUser, accountType));
}

// Unlike `Register`, keeps the stored user until the server has accepted the new one. After a
// failure the providers are signed out, but both stores are unchanged.
Promise<> AuthFacadeImpl::Authenticate(AccountType type) {
    RequireActive(type, "authentificate");
    const QString subject = For(type);
    LOG->Debug("authentificate " + subject);
    AuthResult result;
    try {
        co_await Logout();
        LOG->Debug("logout success. " + subject);
        result = co_await _endpoint->Authenticate(co_await SignIn(type, subject));
    } catch (...) {
        HandleSignInException(std::current_exception());
    }
    LOG->Debug(QString("authentificate complete with result=%1. %2").arg(EnumName(result.ResultCode), subject));
    Store(result);
    LOG->Debug("authentificate success. " + For(*result.AuthUser, type));
}

Promise<> AuthFacadeImpl::Attach(AccountType type) {
    const AuthUser user = RequireUser("attach");
    const QString subject = For(user, type);
    LOG->Debug("attach " + subject);
    AttachResult result;
    try {
        result = co_await _endpoint->Attach(user.Id, co_await SignIn(type, subject));
    } catch (...) {
        HandleBindingException(std::current_exception());
    }
    LOG->Debug(QString("attach complete with result=%1. %2").arg(EnumName(result.ResultCode), subject));
    if (!result.IsSuccess()) {
        // Thrown outside the `try`, so the server's own code and user id reach the caller instead
        // of a general `AUTH_ERROR`.
        throw AuthException(result.ResultCode, result.AuthUserId);
    }
    // Reached only after the server agreed; a refusal leaves the list as it was.
    _accountRepository->AddAccount(type);
    _authUserService->SaveAuthUser(user);
    LOG->Debug("attach success. " + subject);
}

Promise<> AuthFacadeImpl::Detach(AccountType type) {
    const AuthUser user = RequireUser("dettach");
    const QString subject = For(user, type);
    LOG->Debug("dettach " + subject);
    // Counts the stored types before looking at which one is meant: with one bound type the call
    // is refused even for a type that is not bound, with two it goes on.
    if (_accountRepository->Require()->size() < 2) {
        LOG->Warn("dettach error. can't unlink a single account. " + subject);
        throw InvalidOperationException("can't unlink a single account");
    }
    if (!HasAccount(type)) {
        LOG->Error("dettach error. can't unlink for non-attached account. " + subject);
        throw ArgumentException("Account type: " + EnumName(type) + " not found in current user accounts");
    }
    // The provider's sign-out runs beside the server request, and its failure is only logged, so
    // it cannot stop the detaching. `subject` is captured by copy because the handler may run
    // after this method has ended.
    _adapterManager->SignOut(type).Catch([subject](const std::exception_ptr& failure) {
        LOG->Error("dettach process signout error " + subject, failure);
    });
    if (!co_await _endpoint->Detach(user.Id, type)) {
        LOG->Error("dettach error. " + subject);
        throw AuthException(AuthResultCode::AUTH_ERROR);
    }
    // Comes after the server's consent, so a refused request leaves the type bound here too.
    _accountRepository->RemoveAccount(type);
    LOG->Debug("dettach success. " + subject);
}

// Needs a fresh sign-in, since the server is given the provider's credentials and not the user id.
// Neither store is changed, so the type stays in the local list.
Promise<> AuthFacadeImpl::Revoke(AccountType type) {
    const AuthUser user = RequireUser("revoke");
    const QString subject = For(user, type);
    LOG->Debug("revoke " + subject);
    bool revoked = false;
    try {
        revoked = co_await _endpoint->Revoke(type, co_await SignIn(type, subject));
    } catch (...) {
        HandleBindingException(std::current_exception());
    }
    LOG->Debug(QString("revoke complete with result=%1. %2").arg(revoked ? "True" : "False", subject));
    if (!revoked) {
        throw AuthException(AuthResultCode::REVOKE_ERROR, user.Id);
    }
    LOG->Debug("revoke success. " + subject);
}

Promise<> AuthFacadeImpl::Replace(AccountType type) {
    const AuthUser user = RequireUser("replace");
    const QString subject = For(user, type);
    LOG->Debug("replace " + subject);
    AuthResult result;
    try {
        result = co_await _endpoint->Replace(user.Id, co_await SignIn(type, subject));
    } catch (...) {
        // The sign-in handler, not the binding one: the answer brings a user of its own, which
        // `Store` makes the current one.
        HandleSignInException(std::current_exception());
    }
    const QString outcome = QString("with result=%1. %2").arg(EnumName(result.ResultCode), subject);
    LOG->Debug("replace complete " + outcome);
    if (!result.IsSuccess()) {
        LOG->Error("replace error " + outcome);
    }
    // A refusal ends here with an exception, before the success line is logged.
    Store(result);
    LOG->Debug("replace success. " + subject);
}

bool AuthFacadeImpl::LoggedIn() const {
    return _authUserService->IsLoggedIn();
}

bool AuthFacadeImpl::HasAccount(AccountType accountType) const {
    return _accountRepository->Contains(accountType);
}

// Hands out the stored value itself, so a caller can tell a list that was never stored from an
// empty one; `HasAccount` treats the two alike.
Ref<std::vector<AccountType>> AuthFacadeImpl::GetAccountList() const {
    return _accountRepository->Get();
}

Ref<AuthUser> AuthFacadeImpl::GetAuthUser() const {
    return _authUserService->GetAuthUser();
}

void AuthFacadeImpl::RequireActive(AccountType type, const QString& operation) const {
    if (!_activeAccountTypes.contains(type)) {
        LOG->Error(operation + " error. adapter disabled " + For(type));
        throw AuthException(AuthResultCode::AUTH_ERROR);
    }
}

// Returns a copy, so an operation keeps working with the user it began with even if the stored one
// changes while it waits for the provider or the server.
AuthUser AuthFacadeImpl::RequireUser(const QString& operation) const {
    const Ref<AuthUser> user = GetAuthUser();
    if (!user) {
        LOG->Warn(operation + " error. user not found.");
        throw AuthException(AuthResultCode::ACCOUNT_NOT_FOUND);
    }
    return *user;
}

// `subject` is taken by value because a coroutine does not keep the target of a reference
// parameter alive while it is suspended.
Task<AccountCredentials> AuthFacadeImpl::SignIn(AccountType type, QString subject) {
    const AccountCredentials credentials = co_await _adapterManager->SignIn(type);
    LOG->Debug("sign in success. " + subject);
    co_return credentials;
}

void AuthFacadeImpl::Store(const AuthResult& result) {
    // Checked before the first write, so a refusal leaves both stores untouched.
    const AuthUser& user = RequireSignedInUser(result);
    // Replaces the whole list with the server's: with FACEBOOK stored and only APPLE in the
    // answer, only APPLE remains.
    _accountRepository->SetTypes(result.AccountTypes);
    _authUserService->SaveAuthUser(user);
}

} // namespace Taleon
