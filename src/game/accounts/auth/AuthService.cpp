#include "game/accounts/auth/AuthService.h"

#include "core/api/ApiException.h"
#include "core/config/Configuration.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/auth/AuthEndpoint.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/accounts/library/AuthFacadeImpl.h"
#include "game/accounts/model/AuthExceptions.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AuthService");

/// Only a clear "no" may cost the player the stored account; a bad connection must not.
bool IsRefusal(const std::exception_ptr& failure) {
    const auto* api = ExceptionAs<ApiException>(failure);
    return ExceptionAs<AuthException>(failure) || (api && api->ResponseCode() == ApiErrorCodes::INVALID_LOGIN_OR_PASS);
}

bool NeedAuthWithDevice(const AuthException& failure, AccountType type) {
    return type != AccountType::DEVICE &&
           (failure.ResultCode == AuthResultCode::AUTH_ERROR || failure.ResultCode == AuthResultCode::CANCELLED);
}

} // namespace

void AuthService::Describe(Injections<AuthService>& d) {
    d.Inject(&AuthService::_authEndpoint, &AuthService::_auth, &AuthService::_authUserService,
             &AuthService::_accountRepository);
}

void AuthService::Configure(const Ref<Configuration>& config) {
    _fake = config->GetBoolean("fakeAuth");
    _auth->Configure(config);
}

Task<> AuthService::Login() {
    if (!_auth->LoggedIn() || !co_await Relogin()) {
        co_await Authenticate();
    }
}

Task<> AuthService::Transfer(AuthUser user) {
    const Ref<AuthUser> previousUser = _authUserService->GetAuthUser();
    const std::vector<AccountType> previousTypes = _accountRepository->Types();
    try {
        co_await MigrateCrossPlatform(user);
        _authUserService->SaveAuthUser(user);
        co_await _auth->Relogin();
    } catch (...) {
        _accountRepository->SetTypes(previousTypes);
        if (previousUser) {
            _authUserService->SaveAuthUser(*previousUser);
        } else {
            _authUserService->ClearAuthUser();
        }
        throw;
    }
}

QString AuthService::GetUserId() const {
    const Ref<AuthUser> user = _authUserService->GetAuthUser();
    return user ? user->Id : "UNKNOWN";
}

QRAuthInfo AuthService::GetQRAuthInfo() const {
    return QRAuthInfo(_authUserService->GetAuthUser());
}

Task<bool> AuthService::DetachAll() {
    return _authEndpoint->DetachAll();
}

Task<bool> AuthService::HasBindedFacebook() {
    return _authEndpoint->HasBindedFacebook();
}

void AuthService::UpdateAttachedFacebook(bool attached) {
    StoredSettings::SetInt("bindFacebook", attached ? 1 : 0);
}

Task<bool> AuthService::Relogin() {
    try {
        co_await _auth->Relogin();
        co_return true;
    } catch (...) {
        if (!IsRefusal(std::current_exception())) {
            throw;
        }
        LOG->Info("relogin fault", std::current_exception());
        co_return false;
    }
}

Task<> AuthService::Authenticate() {
    const AccountType type = _fake ? AccountType::FAKE : AccountType::DEVICE;
    try {
        co_return co_await Authenticate(type);
    } catch (const AuthException& failure) {
        if (!NeedAuthWithDevice(failure, type)) {
            throw;
        }
    }
    co_await Authenticate(AccountType::DEVICE);
}

Task<> AuthService::Authenticate(AccountType type) {
    try {
        co_return co_await _auth->Authenticate(type);
    } catch (const AuthException& failure) {
        if (failure.ResultCode != AuthResultCode::ACCOUNT_NOT_FOUND) {
            throw;
        }
    }
    co_await _auth->Register(type);
}

Task<> AuthService::MigrateCrossPlatform(AuthUser authUser) {
    std::optional<std::vector<AccountType>> types;
    try {
        types = co_await _authEndpoint->MigrateCrossplatform(authUser);
    } catch (...) {
        LOG->Error("Migrate error", std::current_exception());
        throw;
    }
    if (!types) {
        LOG->Error("Migrate is not success");
        throw AuthException(AuthResultCode::AUTH_ERROR);
    }
    for (const AccountType type : *types) {
        _accountRepository->AddAccount(type);
    }
}

} // namespace Taleon
