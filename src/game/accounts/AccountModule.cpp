#include "game/accounts/AccountModule.h"

#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/library/AccountAdapterFactory.h"
#include "game/accounts/library/AccountAdapterManager.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/accounts/library/AuthFacadeImpl.h"
#include "game/accounts/library/adapters/DeviceAdapters.h"

namespace Taleon {

void AccountModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<FakeAccountAdapter>();
    container.RegisterSingleton<DeviceAccountAdapter>();
    container.RegisterSingleton<AuthUserRepository>();
    container.RegisterSingleton<AccountRepository>();
    container.RegisterSingleton<AccountAdapterFactory>();
    container.RegisterSingleton<AccountAdapterManager>();
    container.RegisterSingleton<AuthUserService>();
    container.RegisterSingleton<AuthFacadeImpl>();
    container.RegisterAlias<IAuthFacade, AuthFacadeImpl>();
}

} // namespace Taleon
