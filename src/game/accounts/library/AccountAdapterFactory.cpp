#include "game/accounts/library/AccountAdapterFactory.h"

#include "game/accounts/library/adapters/DeviceAdapters.h"

namespace Taleon {

void AccountAdapterFactory::Describe(Injections<AccountAdapterFactory>& d) {
    d.Inject(&AccountAdapterFactory::_fake, &AccountAdapterFactory::_device);
}

void AccountAdapterFactory::Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config) {
    _adapters.Add(AccountType::FAKE, _fake);
    _adapters.Add(AccountType::DEVICE, _device);
    for (const Ref<IAccountAdapter>& adapter : Adapters()) {
        adapter->Configure(container, config);
    }
}

} // namespace Taleon
