#pragma once

#include "core/events/MessageBus.h"
#include "game/store/OverlayPopup.h"
#include "game/store/slots/StoreSlotsService.h"

namespace Taleon {

class CurrencyService;
class IL10nService;
class VipSeller;
class VipService;
struct UiEvent;

/// The home screen's advert for the VIP pack, with its price per day.
class VipStoreSlotsPanel : public Component {
public:
    static void Describe(Describer<VipStoreSlotsPanel>& d);

    void Init(const Ref<StoreSlot>& storeSlot, Action<> callback);

private:
    void OnBuyPanelTapped();

    Ref<IL10nService> _l10n;
    Ref<CurrencyService> _currency;
    Ref<DescriptorAccess> _descriptors;
    Ref<StoreSlotsService> _slots;
    Ref<VipSeller> _seller;
    Ref<Publisher<UiEvent>> _uiEvents;
    Ref<OverlayPopup> _popup;
    Ref<UILabel> _pricePerDay;
    Ref<UILabel> _price;
    Ref<UILabel> _diamonds;
    Ref<UILabel> _keys;
};

/// Shows a random store slot to a player without VIP who arrives at the home screen.
class ShowStoreSlotComponent : public PopupHost {
public:
    static void Describe(Injections<ShowStoreSlotComponent>& d);

    /// Ends when the pop-up closes, or without one.
    Task<> ShowStoreSlotDialog();

private:
    void OnAttached() override;

    Ref<StoreSlotsService> _slots;
    Ref<VipService> _vip;
};

} // namespace Taleon
