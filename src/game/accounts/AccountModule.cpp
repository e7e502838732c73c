#include "game/accounts/AccountModule.h"

#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/library/AccountAdapterFactory.h"
#include "game/accounts/library/AccountAdapterManager.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/accounts/library/AuthFacadeImpl.h"
#include "game/accounts/library/adapters/AppleAccountAdapter.h"
#include "game/accounts/library/adapters/AppleGameCenterAccountAdapter.h"
#include "game/accounts/library/adapters/DeviceAdapters.h"
#include "game/accounts/library/adapters/FacebookAccountAdapter.h"
#include "game/accounts/library/adapters/GoogleAccountAdapter.h"

namespace Taleon {

void AccountModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<FakeAccountAdapter>();
    container.RegisterSingleton<DeviceAccountAdapter>();
    container.RegisterSingleton<AppleGameCenterAccountAdapter>();
    container.RegisterSingleton<FacebookAccountAdapter>();
    container.RegisterSingleton<AppleAccountAdapter>();
    container.RegisterSingleton<GoogleAccountAdapter>();
    container.RegisterSingleton<FacebookDriver>();
    container.RegisterSingleton<AppleUserRepository>();
    container.RegisterSingleton<FbSocialTokenRepository>();
    container.RegisterSingleton<AuthUserRepository>();
    container.RegisterSingleton<AccountRepository>();
    container.RegisterSingleton<AccountAdapterFactory>();
    container.RegisterSingleton<AccountAdapterManager>();
    container.RegisterSingleton<AuthUserService>();
    container.RegisterSingleton<AuthFacadeImpl>();
    container.RegisterAlias<IAuthFacade, AuthFacadeImpl>();
}

} // namespace Taleon
