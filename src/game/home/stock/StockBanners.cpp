/*
 * Handles taps on two banners of the gift centre: one hands over to the VIP opener, the other
 * loads the referral data and shows it in a dialog. Both report the same place name.
 */
#include "game/home/stock/StockBanners.h"

#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"
#include "game/accounts/referral/ReferralDialog.h"
#include "game/accounts/referral/ReferralService.h"
#include "game/common/WaitScope.h"
#include "game/rewards/VipOpener.h"

namespace Taleon {

namespace {
constexpr auto STATS_PLACE = "Stock";
}

void VipStockBanner::Describe(Describer<VipStockBanner>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfVipStockBanner@embededsync");
    d.Inject(&VipStockBanner::_vipOpener);
    d.OnClick("", &VipStockBanner::OnVipClick);
}

Task<> VipStockBanner::OnVipClick() {
    // Returns the opener's task itself, so whoever awaits the click waits for the opener.
    return _vipOpener->Open(STATS_PLACE);
}

void FriendsStockBanner::Describe(Describer<FriendsStockBanner>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfFriendsStockBanner@embededsync");
    d.Inject(&FriendsStockBanner::_referralService, &FriendsStockBanner::_dialogs, &FriendsStockBanner::_uiEvents);
    d.OnClick("", &FriendsStockBanner::OnFriendsClick);
}

Task<> FriendsStockBanner::OnFriendsClick() {
    // Published before the request, so the click is reported even if loading the referral data
    // fails.
    _uiEvents->Publish(UiEvent::CLICK, {STATS_PLACE, "Invite friend"});
    const WaitScope wait(_dialogs);
    _dialogs->ShowModal<ReferralDialog>(co_await _referralService->Get());
}

} // namespace Taleon
