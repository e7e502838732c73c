#include "game/accounts/auth/LocalFakeAuthService.h"

#include "game/accounts/auth/AuthEndpoint.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/accounts/model/AuthExceptions.h"

namespace Taleon {

void LocalFakeAuthService::Describe(Injections<LocalFakeAuthService>& d) {
    d.Inject(&LocalFakeAuthService::_authEndpoint, &LocalFakeAuthService::_authUserService,
             &LocalFakeAuthService::_accountRepository);
}

Task<> LocalFakeAuthService::DoLocalFakeAuth(QString accountId) {
    const AccountCredentials credentials{accountId, AccountType::FAKE, {}};
    AuthResult result = co_await _authEndpoint->Authenticate(credentials);
    if (result.ResultCode == AuthResultCode::ACCOUNT_NOT_FOUND) {
        result = co_await _authEndpoint->Register(credentials);
    }
    _authUserService->SaveAuthUser(RequireSignedInUser(result));
    _accountRepository->SetTypes(result.AccountTypes);
}

} // namespace Taleon
