/*
 * Shows the active offers as a carousel of banners and sells the one that is tapped.
 * ShopBannerPanel turns the offers into BannerItemContent items, the carousel creates a
 * ScrollOfferBannerItemPanel for them, and that page loads the banner's skin and runs the item's
 * action when tapped. A change of the offers rebuilds the items through UpdateContent.
 */
#include "game/store/shop/ShopBannerPanel.h"

#include "core/logging/LoggerFactory.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/store/offers/ui/OfferSeller.h"
#include "game/store/offers/ui/OfferSkinType.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<ShopBannerPanel>();

constexpr auto LOG_TARGET = "banner";
constexpr auto MOCK_BANNER = "UI/Panel/Home/Shop/pfMockBanner@embededsync";

} // namespace

void ScrollOfferBannerItemPanel::Describe(Describer<ScrollOfferBannerItemPanel>& d) {
    using Self = ScrollOfferBannerItemPanel;
    d.Template("UI/Panel/Home/Book/Banner/pfScrollOfferBannerItemPanel@embededsync");
    d.Inject(&Self::_ui);
    d.Bind("BannerContainer", &Self::_bannerContainer);
    d.OnClick("", &Self::Tap);
    d.Created(&Self::Init);
}

Task<> ScrollOfferBannerItemPanel::Init(BannerItemContent itemContent) {
    _tapAction = itemContent.TapAction;
    // An item without an offer gets the mock banner, which is created without a controller and
    // therefore has to be put into the container by hand.
    if (const Ref<OfferDescriptor> offer = itemContent.Offer) {
        co_await _ui->CreateAsync(
            UiModel::Create(OfferSkinType::GetOfferBannerSkin(offer->Skin), {offer}).Container(_bannerContainer));
    } else {
        (co_await _ui->CreateWithoutControllerAsync(MOCK_BANNER))->SetParent(_bannerContainer);
    }
}

void ScrollOfferBannerItemPanel::Tap() {
    // The placeholder's action is empty, so a tap on it does nothing.
    if (_tapAction) {
        _tapAction();
    }
}

void ShopBannerPanel::Describe(Describer<ShopBannerPanel>& d) {
    d.Template("UI/Panel/Home/Shop/pfShopBannerPanel@embededsync");
    d.Inject(&ShopBannerPanel::_offers, &ShopBannerPanel::_seller);
    d.Bind("ScrollBannersContainer", &ShopBannerPanel::_content);
    d.Bind("ToolbarDots", &ShopBannerPanel::_dots);
    d.Created(&ShopBannerPanel::Init);
}

void ShopBannerPanel::Init() {
    _offers->AddOnOffersChange(this, &ShopBannerPanel::UpdateContent);
    _carousel = Owner()->AddComponent<UICarouselController<BannerItemContent>>();
    _carousel->Init(*this, ControllerType::Of<ScrollOfferBannerItemPanel>(), true);
}

std::vector<BannerItemContent> ShopBannerPanel::GetDataProvider() {
    std::vector<BannerItemContent> banners;
    for (const Ref<OfferDescriptor>& offer : _offers->GetActiveDescriptors()) {
        // Each action holds its own reference to the offer, so it still names the right one after
        // the loop and after the list changes.
        banners.push_back({offer, Bind(this, [this, offer] { BuyOffer(offer).Forget(); })});
    }
    // With no active offer one default item is added, so the carousel gets the placeholder rather
    // than an empty list.
    if (banners.empty()) {
        banners.emplace_back();
    }
    return banners;
}

void ShopBannerPanel::UpdateContent() {
    _carousel->UpdateData(GetDataProvider());
}

Task<> ShopBannerPanel::BuyOffer(Ref<OfferDescriptor> offer) {
    LOG->Trace("Offer panel tapped : " + offer->Id);
    const bool wasRunning = co_await _seller->Sell({offer->Id, LOG_TARGET, offer->Type, offer->Name},
                                                   PaymentReasonType::BANNER_OFFER, PaymentSourceType::SHOP);
    // The offer was still running, so the banners are left as they are. Otherwise they are rebuilt
    // below, from the offers that are active by then.
    if (wasRunning) {
        co_return;
    }
    // The tapped banner is still handling its tap.
    co_await NextFrame(DestroyToken());
    UpdateContent();
}

} // namespace Taleon
