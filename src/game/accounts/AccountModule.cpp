#include "game/accounts/AccountModule.h"

#include "game/accounts/auth/AuthUserService.h"

namespace Taleon {

void AccountModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<AuthUserRepository>();
    container.RegisterSingleton<AuthUserService>();
}

} // namespace Taleon
