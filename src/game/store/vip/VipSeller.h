#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class DescriptorAccess;
class PurchaseService;
class ShopService;
class StoreDialogs;
class VipService;

/// Sells the VIP pack for the dialog and the pop-up that offer it.
class VipSeller : public Object {
public:
    static void Describe(Injections<VipSeller>& d);

    /// When purchases are not ready, tells the player so.
    bool CheckReady();
    /// Whether it was bought. Then the reward is shown, `onRewardClosed` follows it, and listeners get the new record.
    Task<bool> Buy(Action<> onRewardClosed = {});

private:
    Ref<DescriptorAccess> _descriptors;
    Ref<PurchaseService> _purchases;
    Ref<ShopService> _shop;
    Ref<StoreDialogs> _dialogs;
    Ref<VipService> _vip;
};

} // namespace Taleon
