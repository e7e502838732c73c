#pragma once

#include "game/store/OverlayPopup.h"
#include "game/store/offers/ui/OfferView.h"

namespace Taleon {

/// An offer as the home screen's pop-up.
class OfferPopup : public OfferView {
public:
    static void Describe(Describer<OfferPopup>& d);

protected:
    void Open(const Ref<OfferDescriptor>& descriptor, Action<> callback);

private:
    Task<> OnBuyPanelTapped();

    Ref<OverlayPopup> _popup;
    Ref<UILabel> _discountText;
    Ref<SceneObject> _discountBadge;
    Ref<Image> _picture;
};

/// The pop-up of an offer with a countdown.
class OfferPanel : public OfferPopup {
public:
    static void Describe(Describer<OfferPanel>& d);

    void Init(const Ref<OfferDescriptor>& offerDescriptor, Action<> callback);

private:
    Ref<SceneObject> _timeContainer;
    Ref<UILabel> _timeText;
};

/// The pop-up of a sale with an end date.
class SaleDialog : public OfferPopup {
public:
    static void Describe(Describer<SaleDialog>& d);

    void Init(const Ref<OfferDescriptor>& offerDescriptor, Action<> callback);

private:
    Ref<UILabel> _dateText;
    Ref<UILabel> _eventText;
};

/// Shows one of the running offers when the player arrives at the home screen.
class ShowOfferComponent : public PopupHost {
public:
    static void Describe(Injections<ShowOfferComponent>& d);

    /// Null when no offer runs.
    Ref<OfferDescriptor> FindRandomOffer() const;
    /// Ends when the pop-up closes.
    Task<> ShowOfferDialog(const Ref<OfferDescriptor>& descriptor);

private:
    void OnAttached() override;

    Ref<PlayerOfferService> _offers;
};

} // namespace Taleon
