/*
 * Shows an offer as a pop-up on the home screen and sells it when its price button is tapped.
 * ShowOfferComponent finds a random offer and, given a descriptor, opens the controller type that
 * OfferSkinType returns for its skin. That controller's Init calls OfferPopup::Open, which fills
 * the shared parts and opens the overlay, and then adds a countdown or an end date. Open has to
 * come first, since both read the offer that ShowOffer stores.
 */
#include "game/store/offers/ui/OfferDialogs.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/store/offers/ui/OfferSeller.h"
#include "game/store/offers/ui/OfferSkinType.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<OfferPanel>();

// Target of both the shown event and the click event, so the two name the same place.
constexpr auto LOG_TARGET = "dialog";

} // namespace

void OfferPopup::Describe(Describer<OfferPopup>& d) {
    d.Base<OfferView>();
    d.BindController("Popup", &OfferPopup::_popup);
    d.Bind("StockText", &OfferPopup::_discountText);
    d.Bind("DiscountBadge", &OfferPopup::_discountBadge);
    d.Bind("ImageBanner", &OfferPopup::_picture);
    d.OnClick("pfPriceStoreButton", &OfferPopup::OnBuyPanelTapped);
}

void OfferPopup::Open(const Ref<OfferDescriptor>& descriptor, Action<> callback) {
    _seller->ReportShown(*descriptor, LOG_TARGET);
    ShowOffer(descriptor, true);
    // A discount of 0 hides the badge although its text is still set; 30 shows it, with "30" as
    // the message's value.
    _discountBadge->SetActive(descriptor->Discount >= 1);
    _discountText->SetText(_l10n->Message("#discount", {{"value", QString::number(descriptor->Discount)}}));
    LoadPicture(_picture, OfferSkinType::GetOfferFullImage(descriptor->Image)).Forget();
    // The callback is moved into the overlay, so nothing after this line may use it.
    _popup->Open(std::move(callback));
}

Task<> OfferPopup::OnBuyPanelTapped() {
    LOG->Trace("Offer dialog tapped : " + _descriptor->Id);
    return _popup->CloseAfter(_seller->Sell({_descriptor->Id, LOG_TARGET, _descriptor->Type, _descriptor->Name},
                                            PaymentReasonType::OFFER, PaymentSourceType::STARTUP));
}

void OfferPanel::Describe(Describer<OfferPanel>& d) {
    d.Template("UI/Dialog/Home/Offer/pfOfferDialog@embededsync");
    d.Base<OfferPopup>();
    d.Bind("DeadlinesContainer", &OfferPanel::_timeContainer);
    d.Bind("DeadlinesMainText", &OfferPanel::_timeText);
    d.Created(&OfferPanel::Init);
}

void OfferPanel::Init(const Ref<OfferDescriptor>& offerDescriptor, Action<> callback) {
    Open(offerDescriptor, std::move(callback));
    StartCountdown(_timeContainer, _timeText);
}

void SaleDialog::Describe(Describer<SaleDialog>& d) {
    d.Template("UI/Dialog/Home/Offer/Sale/pfDefaultSaleDialog@embededsync");
    d.Base<OfferPopup>();
    d.Bind("DateMainText", &SaleDialog::_dateText);
    d.Bind("EventText", &SaleDialog::_eventText);
    d.Created(&SaleDialog::Init);
}

void SaleDialog::Init(const Ref<OfferDescriptor>& offerDescriptor, Action<> callback) {
    Open(offerDescriptor, std::move(callback));
    _dateText->SetText(ActiveUntilText());
    _eventText->SetText("#" + offerDescriptor->Title);
}

void ShowOfferComponent::Describe(Injections<ShowOfferComponent>& d) {
    d.Base<PopupHost>();
    d.Inject(&ShowOfferComponent::_offers);
}

void ShowOfferComponent::OnAttached() {
    // Fills the injected fields, so the component must be attached before FindRandomOffer reads
    // _offers.
    AppContext::Inject(*this);
}

Ref<OfferDescriptor> ShowOfferComponent::FindRandomOffer() const {
    const Ref<PlayerOffer> offer = _offers->GetRandomOffer();
    return offer ? _offers->GetOfferDescriptor(offer->OfferId) : nullptr;
}

Task<> ShowOfferComponent::ShowOfferDialog(const Ref<OfferDescriptor>& descriptor) {
    // The descriptor is passed on whatever the type, so a dialog added to GetOfferPanelSkin needs
    // an Init with the same parameters as OfferPanel and SaleDialog.
    return ShowPopup(OfferSkinType::GetOfferPanelSkin(descriptor->Skin), descriptor);
}

} // namespace Taleon
