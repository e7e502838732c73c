/*
 * Registers the services that sign a player in and bind or restore accounts, each as a singleton.
 * Some are also reachable by an interface, so that callers need not know the class behind it.
 */
#include "game/accounts/auth/AuthModule.h"

#include "game/accounts/auth/AuthEndpoint.h"
#include "game/accounts/auth/AuthService.h"
#include "game/accounts/auth/LocalFakeAuthService.h"
#include "game/accounts/auth/TaleonTokenResolver.h"
#include "game/accounts/binding/AttachAccountService.h"
#include "game/accounts/binding/RestoreAccountService.h"
#include "game/accounts/social/AttachFacebookService.h"

namespace Taleon {

void AuthModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<IApiTokenResolver, TaleonTokenResolver>();
    container.RegisterSingleton<AuthEndpoint>();
    // Code written against `IAccountEndpoint` gets the server's endpoint through this line;
    // another implementation would be swapped in here.
    container.RegisterAlias<IAccountEndpoint, AuthEndpoint>();
    container.RegisterSingleton<AuthService>();
    container.RegisterAlias<IFacebookBinding, AuthService>();
    container.RegisterSingleton<LocalFakeAuthService>();
    container.RegisterSingleton<AttachAccountService>();
    container.RegisterSingleton<AttachFacebookService>();
    container.RegisterSingleton<RestoreAccountService>();
}

} // namespace Taleon
