#include "game/accounts/auth/AuthService.h"

#include "game/accounts/auth/AuthEndpoint.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

void AuthService::Describe(Injections<AuthService>& d) {
    d.Inject(&AuthService::_authEndpoint);
}

Task<bool> AuthService::HasBindedFacebook() {
    return _authEndpoint->HasBindedFacebook();
}

void AuthService::UpdateAttachedFacebook(bool attached) {
    StoredSettings::SetInt("bindFacebook", attached ? 1 : 0);
}

} // namespace Taleon
