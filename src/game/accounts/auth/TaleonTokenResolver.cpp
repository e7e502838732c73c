#include "game/accounts/auth/TaleonTokenResolver.h"

#include "game/accounts/auth/AuthEndpoint.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/model/AuthExceptions.h"

namespace Taleon {

void TaleonTokenResolver::Describe(Injections<TaleonTokenResolver>& d) {
    d.Inject(&TaleonTokenResolver::_authUserService, &TaleonTokenResolver::_authEndpoint);
}

Promise<bool> TaleonTokenResolver::Resolve() {
    const Ref<AuthUser> user = _authUserService->GetAuthUser();
    if (!user) {
        return Promise<bool>::Rejected(TokenException("auth user not found"));
    }
    return _authEndpoint->RefreshToken(user->Login, user->Password);
}

} // namespace Taleon
