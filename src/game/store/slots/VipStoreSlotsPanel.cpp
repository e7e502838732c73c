/*
 * Advertises the VIP pack in a pop-up and decides when to show it. ShowStoreSlotComponent picks a
 * random slot, checks that the player has no VIP and opens VipStoreSlotsPanel with the slot. The
 * panel fills its labels, opens its popup with the callback it was given, and on a tap lets
 * VipSeller do the selling.
 */
#include "game/store/slots/VipStoreSlotsPanel.h"

#include "core/ioc/AppContext.h"
#include "core/stats/StatsEvents.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/KeysDescriptor.h"
#include "game/base/config/descriptors/VipDescriptor.h"
#include "game/store/AmountText.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/vip/VipSeller.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

void VipStoreSlotsPanel::Describe(Describer<VipStoreSlotsPanel>& d) {
    using Self = VipStoreSlotsPanel;
    d.Template("UI/Dialog/Home/Offer/pfVipOfferDialog@embededsync");
    d.Inject(&Self::_l10n, &Self::_currency, &Self::_descriptors, &Self::_slots, &Self::_seller, &Self::_uiEvents);
    d.BindController("Popup", &Self::_popup);
    d.Bind("StockMainText", &Self::_pricePerDay);
    d.Bind("PriceText", &Self::_price);
    d.Bind("DiamondsText", &Self::_diamonds);
    d.Bind("KeysMainText", &Self::_keys);
    d.OnClick("pfPriceStoreButton", &Self::OnBuyPanelTapped);
    d.Created(&Self::Init);
}

void VipStoreSlotsPanel::Init(const Ref<StoreSlot>& storeSlot, Action<> callback) {
    // The button always sells VIP, so a slot of another kind must not lend it its numbers.
    const VipDescriptor& pack = *_descriptors->VipDescriptor();
    const bool isVip = storeSlot->Type == StoreSlotType::VIP;
    const Money price = _currency->GetPackMoney(pack.PackId, pack.Tier);
    // An in-app slot has DurationInDay 0, which is no use for a price per day, so the period is
    // then computed from the VIP descriptor.
    _pricePerDay->SetText(_l10n->Message(
        "#vipSlotPerDay",
        {{"currency", price.PerDayText(isVip ? storeSlot->DurationInDay : _slots->CalculateVipTime())}}));
    _price->SetText(price.Text());
    // For an in-app slot of 100 diamonds and a VIP total of 3000, the label shows 3000.
    _diamonds->SetText(AmountText(*_l10n, "#diamonds", isVip ? storeSlot->TotalAward : pack.TotalAward));
    _keys->SetText(
        _l10n->Message("#vipKeyDescription",
                       {{"keys", AmountText(*_l10n, "#keys", _descriptors->KeysDescriptor()->MaxFreeKeyCountForVip)}}));
    _popup->Open(std::move(callback));
}

void VipStoreSlotsPanel::OnBuyPanelTapped() {
    // Checked before the event is published, so a tap that cannot lead to a purchase is not
    // counted as a click.
    if (!_seller->CheckReady()) {
        return;
    }
    _uiEvents->Publish(UiEvent::CLICK, {"Home Menu", "Banner VIP"});
    // The popup receives the running purchase and closes after it, so the handler itself does not
    // wait.
    _popup->CloseAfter(_seller->Buy()).Forget();
}

void ShowStoreSlotComponent::Describe(Injections<ShowStoreSlotComponent>& d) {
    d.Base<PopupHost>();
    d.Inject(&ShowStoreSlotComponent::_slots, &ShowStoreSlotComponent::_vip);
}

void ShowStoreSlotComponent::OnAttached() {
    AppContext::Inject(*this);
}

Task<> ShowStoreSlotComponent::ShowStoreSlotDialog() {
    // The slot is picked first, so without any slot the VIP state is not requested at all.
    const Ref<StoreSlot> slot = _slots->GetRandomStoreSlot();
    if (!slot) {
        co_return;
    }
    const Ref<VipModel> vip = co_await _vip->Get(true);
    // A missing VIP model counts as no VIP, so the advert is shown then too.
    if (!vip || !vip->HasVip()) {
        co_await ShowPopup(ControllerType::Of<VipStoreSlotsPanel>(), slot);
    }
}

} // namespace Taleon
