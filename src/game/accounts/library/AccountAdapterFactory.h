#pragma once

#include "core/ioc/Injection.h"
#include "game/accounts/model/IAccountAdapter.h"

namespace Taleon {

class AppleAccountAdapter;
class AppleGameCenterAccountAdapter;
class DeviceAccountAdapter;
class FacebookAccountAdapter;
class FakeAccountAdapter;
class GoogleAccountAdapter;

/// Knows the adapter of each account type. Google Play Games and VK have none.
class AccountAdapterFactory : public Object {
public:
    static void Describe(Injections<AccountAdapterFactory>& d);

    /// Throws when it is called a second time.
    void Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config);
    Ref<IAccountAdapter> GetAdapter(AccountType accountType) const { return _adapters.At(accountType); }
    std::vector<Ref<IAccountAdapter>> Adapters() const { return _adapters.Values(); }

private:
    Ref<FakeAccountAdapter> _fake;
    Ref<DeviceAccountAdapter> _device;
    Ref<AppleGameCenterAccountAdapter> _gameCenter;
    Ref<FacebookAccountAdapter> _facebook;
    Ref<AppleAccountAdapter> _apple;
    Ref<GoogleAccountAdapter> _google;
    OrderedMap<AccountType, Ref<IAccountAdapter>> _adapters;
};

} // namespace Taleon
