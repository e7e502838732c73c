/*
 * Carries a VIP purchase from the readiness check to the reward. The shop is asked for the pack in
 * the descriptor; a success shows the diamonds and then requests the new record, whose listeners
 * learn of it through the VIP service.
 */
#include "game/store/vip/VipSeller.h"

#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/VipDescriptor.h"
#include "game/store/StoreDialogs.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/billing/ShopService.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

void VipSeller::Describe(Injections<VipSeller>& d) {
    d.Inject(&VipSeller::_descriptors, &VipSeller::_purchases, &VipSeller::_shop, &VipSeller::_dialogs,
             &VipSeller::_vip);
}

bool VipSeller::CheckReady() {
    if (!_purchases->Inited()) {
        _dialogs->ShowNotReadyAlert().Forget();
    }
    return _purchases->Inited();
}

Task<bool> VipSeller::Buy(Action<> onRewardClosed) {
    const Ref<VipDescriptor> pack = _descriptors->VipDescriptor();
    // Another kind of exception passes on to the caller.
    try {
        co_await _shop->BuyVip(pack->ToInappDescriptor(), PaymentReasonType::VIP, PaymentSourceType::VIP);
    } catch (const BillingPurchaseException&) {
        co_return false;
    }
    _dialogs->ShowDiamondReward(pack->Award, "#buyVipDescription", onRewardClosed);
    // Not awaited: true may be returned before the record arrives.
    _vip->DispatchVip(true);
    co_return true;
}

} // namespace Taleon
