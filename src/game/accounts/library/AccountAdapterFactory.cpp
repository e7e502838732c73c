/*
 * Maps account types to their injected adapters and hands those adapters the scene object and the
 * configuration. The map is filled by `Configure`, not by injection, so lookups work only after
 * that call.
 */
#include "game/accounts/library/AccountAdapterFactory.h"

#include "game/accounts/library/adapters/AppleAccountAdapter.h"
#include "game/accounts/library/adapters/AppleGameCenterAccountAdapter.h"
#include "game/accounts/library/adapters/DeviceAdapters.h"
#include "game/accounts/library/adapters/FacebookAccountAdapter.h"
#include "game/accounts/library/adapters/GoogleAccountAdapter.h"

namespace Taleon {

void AccountAdapterFactory::Describe(Injections<AccountAdapterFactory>& d) {
    d.Inject(&AccountAdapterFactory::_fake, &AccountAdapterFactory::_device, &AccountAdapterFactory::_gameCenter,
             &AccountAdapterFactory::_facebook, &AccountAdapterFactory::_apple, &AccountAdapterFactory::_google);
}

void AccountAdapterFactory::Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config) {
    // A key can be added only once, so a second call throws here, before an adapter is configured
    // again.
    _adapters.Add(AccountType::FAKE, _fake);
    _adapters.Add(AccountType::DEVICE, _device);
    _adapters.Add(AccountType::APPLE_GAME_CENTER, _gameCenter);
    _adapters.Add(AccountType::FACEBOOK, _facebook);
    _adapters.Add(AccountType::APPLE, _apple);
    _adapters.Add(AccountType::GOOGLE, _google);
    // Runs over the finished map, so an adapter added above is configured without a further line
    // here.
    for (const Ref<IAccountAdapter>& adapter : Adapters()) {
        adapter->Configure(container, config);
    }
}

} // namespace Taleon
