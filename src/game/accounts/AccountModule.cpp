/*
 * Registers the account library as singletons, from the sign-in adapters with their drivers and
 * token repositories up to the factory, the manager and the facade over them. The method only
 * fills the container; it calls none of the registered classes itself.
 */
#include "game/accounts/AccountModule.h"

#include "core/services/DeepLinkService.h"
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
#include "game/accounts/library/vk/VkAdapters.h"
#include "game/accounts/library/vk/VkDriver.h"

namespace Taleon {

// Nothing here depends on the platform: the Apple, Google, Facebook and device adapters are
// registered everywhere, so a class that must not run on some platform has to be ruled out where
// an adapter is chosen.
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
    // VK's iOS application answers with a deep link.
    container.RegisterModule(DeepLinkModule());
    container.RegisterSingleton<VkDriver>();
    container.RegisterSingleton<VkTokenRepository>();
    container.RegisterSingleton<VkAdapterFactory>();
    // The four VK variants are registered side by side under their own types, so none of them
    // replaces another.
    container.RegisterSingleton<VkAndroidAdapter>();
    container.RegisterSingleton<VkInAppBrowserAdapter>();
    container.RegisterSingleton<VkIosAdapter>();
    container.RegisterSingleton<VkStandaloneAdapter>();
    container.RegisterSingleton<AuthUserRepository>();
    container.RegisterSingleton<AccountRepository>();
    container.RegisterSingleton<AccountAdapterFactory>();
    container.RegisterSingleton<AccountAdapterManager>();
    container.RegisterSingleton<AuthUserService>();
    container.RegisterSingleton<AuthFacadeImpl>();
    // Lets code that knows only the interface reach the facade registered just above.
    container.RegisterAlias<IAuthFacade, AuthFacadeImpl>();
}

} // namespace Taleon
