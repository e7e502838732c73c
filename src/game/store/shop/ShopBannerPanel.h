#pragma once

#include "ui/Controller.h"
#include "ui/carousel/UICarouselController.h"

namespace Taleon {

class OfferDescriptor;
class OfferSeller;
class PlayerOfferService;

/// One banner of the shop's carousel. The placeholder has neither an offer nor an action.
struct BannerItemContent {
    Ref<OfferDescriptor> Offer;
    Action<> TapAction;
};

/// A page of the shop's carousel: a button around a banner.
class ScrollOfferBannerItemPanel : public Component, public ICarouselContentItem {
public:
    static void Describe(Describer<ScrollOfferBannerItemPanel>& d);

    Task<> Init(BannerItemContent itemContent);
    void Tap() override;

private:
    Ref<UIService> _ui;
    Ref<SceneObject> _bannerContainer;
    Action<> _tapAction;
};

/// The carousel of running offers at the top of the shop. A tap on a banner sells its offer.
class ShopBannerPanel : public Component, public ICarouselUIComponent<BannerItemContent> {
public:
    static void Describe(Describer<ShopBannerPanel>& d);

    void Init();

    Ref<SceneObject> GetContentContainer() override { return _content; }
    Ref<SceneObject> GetSelectorsContainer() override { return _dots; }
    std::vector<BannerItemContent> GetDataProvider() override;

private:
    void UpdateContent();
    Task<> BuyOffer(Ref<OfferDescriptor> offer);

    Ref<PlayerOfferService> _offers;
    Ref<OfferSeller> _seller;
    Ref<SceneObject> _content;
    Ref<SceneObject> _dots;
    Ref<UICarouselController<BannerItemContent>> _carousel;
};

} // namespace Taleon
