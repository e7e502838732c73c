#pragma once

#include "game/store/offers/ui/OfferView.h"

namespace Taleon {

class AssetManager;

/// An offer with a countdown in the shop's carousel, which handles the tap.
class DefaultOfferBanner : public OfferView {
public:
    static void Describe(Describer<DefaultOfferBanner>& d);

    void Init(const Ref<OfferDescriptor>& descriptor);

private:
    Ref<Image> _picture;
    Ref<SceneObject> _timeContainer;
    Ref<UILabel> _timeText;
};

/// A sale with an end date in the shop's carousel, which handles the tap.
class DefaultSaleBanner : public OfferView {
public:
    static void Describe(Describer<DefaultSaleBanner>& d);

    void Init(const Ref<OfferDescriptor>& descriptor);

private:
    Ref<Image> _picture;
    Ref<UILabel> _dateText;
    Ref<UILabel> _eventText;
};

/// An offer in the gift centre. A tap sells it.
class StockOfferBanner : public OfferView {
public:
    static void Describe(Describer<StockOfferBanner>& d);

    void Init(const Ref<OfferDescriptor>& descriptor);

private:
    void OnOfferClick();

    Ref<AssetManager> _assets;
    Ref<Image> _picture;
};

/// A sale in the gift centre, with its contents on one line.
class StockSaleBanner : public StockOfferBanner {
public:
    static void Describe(Describer<StockSaleBanner>& d);

    void Init(const Ref<OfferDescriptor>& descriptor);

private:
    Ref<SceneObject> _bothContainer;
    Ref<UILabel> _bothText;
};

} // namespace Taleon
