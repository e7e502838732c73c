/*
 * Fills the banners that show an offer in the shop's carousel and the gift centre. Each Init has
 * OfferView::ShowOffer store the descriptor and fill in the contents and price, then adds its own
 * picture, countdown, end date or combined amounts. ShowOffer has to run first, because the
 * countdown and the text helpers read the _descriptor and _offer that it stores. The gift centre's
 * banners also sell the offer through OfferSeller when tapped.
 */
#include "game/store/offers/ui/OfferBanners.h"

#include "core/l10n/IL10nService.h"
#include "game/store/offers/ui/OfferSeller.h"
#include "game/store/offers/ui/OfferSkinType.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

// Sent as the target of the click event, to tell taps on these banners from those in the pop-up,
// which sends "dialog".
constexpr auto LOG_TARGET = "stockPanel";
constexpr auto ATLAS = "Embeded/UI/Icon/TexturesAtlas4";

} // namespace

void DefaultOfferBanner::Describe(Describer<DefaultOfferBanner>& d) {
    d.Template("UI/Dialog/Home/Offer/pfDefaultOfferBanner@embededsync");
    d.Base<OfferView>();
    d.Bind("Image", &DefaultOfferBanner::_picture);
    d.Bind("DeadlinesContainer", &DefaultOfferBanner::_timeContainer);
    d.Bind("DeadlinesMainText", &DefaultOfferBanner::_timeText);
    d.Created(&DefaultOfferBanner::Init);
}

void DefaultOfferBanner::Init(const Ref<OfferDescriptor>& descriptor) {
    ShowOffer(descriptor, true);
    // Not awaited, so the countdown does not wait for the picture.
    LoadPicture(_picture, OfferSkinType::GetOfferBannerImage(descriptor->Image)).Forget();
    StartCountdown(_timeContainer, _timeText);
}

void DefaultSaleBanner::Describe(Describer<DefaultSaleBanner>& d) {
    d.Template("UI/Dialog/Home/Offer/Sale/pfDefaultSaleBanner@embededsync");
    d.Base<OfferView>();
    d.Bind("Image", &DefaultSaleBanner::_picture);
    d.Bind("DeadlinesMainText", &DefaultSaleBanner::_dateText);
    d.Bind("EventText", &DefaultSaleBanner::_eventText);
    d.Created(&DefaultSaleBanner::Init);
}

void DefaultSaleBanner::Init(const Ref<OfferDescriptor>& descriptor) {
    ShowOffer(descriptor, true);
    LoadPicture(_picture, OfferSkinType::GetOfferBannerImage(descriptor->Image)).Forget();
    _dateText->SetText(ActiveUntilText());
    _eventText->SetText("#" + descriptor->Title);
}

void StockOfferBanner::Describe(Describer<StockOfferBanner>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfOfferStockBanner@embededsync");
    d.Base<OfferView>();
    d.Inject(&StockOfferBanner::_assets);
    d.Bind("BannerSkin", &StockOfferBanner::_picture);
    d.OnClick("", &StockOfferBanner::OnOfferClick);
    d.Created(&StockOfferBanner::Init);
}

void StockOfferBanner::Init(const Ref<OfferDescriptor>& descriptor) {
    ShowOffer(descriptor, false);
    // A null sprite leaves the picture as the template set it.
    if (const Ref<Sprite> picture =
            _assets->GetSpriteFromAtlas(ATLAS, OfferSkinType::GetOfferStockImage(descriptor->Image))) {
        _picture->SetSprite(picture);
    }
}

void StockOfferBanner::OnOfferClick() {
    _seller
        ->Sell({_offer->OfferId, LOG_TARGET, _offer->Type, _offer->Name}, PaymentReasonType::STOCK_OFFER,
               PaymentSourceType::STOCK)
        .Forget();
}

void StockSaleBanner::Describe(Describer<StockSaleBanner>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfSaleStockBanner@embededsync");
    d.Base<StockOfferBanner>();
    d.Bind("KeysDiamondsContainer", &StockSaleBanner::_bothContainer);
    d.Bind("KeysDiamondsText", &StockSaleBanner::_bothText);
    d.Created(&StockSaleBanner::Init);
}

void StockSaleBanner::Init(const Ref<OfferDescriptor>& descriptor) {
    StockOfferBanner::Init(descriptor);
    // The tests agree when both amounts are 1 or more: 50 diamonds and 3 keys share one line,
    // while 50 and 0 keep the separate containers as ShowOffer set them.
    const bool combined = (descriptor->Diamonds >= 1) == (descriptor->Keys >= 1);
    _bothContainer->SetActive(combined);
    if (!combined) {
        return;
    }
    // ShowOffer turns these on for amounts of 1 or more, so they go off after the base Init, or
    // the amounts would show twice.
    _diamondsContainer->SetActive(false);
    _keysContainer->SetActive(false);
    _bothText->SetText(DiamondsText() + ' ' + _l10n->Message("#and") + ' ' + KeysText());
}

} // namespace Taleon
