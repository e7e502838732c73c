/*
 * Maps an offer's skin name to the controller class that shows it in each place, with a fallback
 * class for names it does not know.
 */
#include "game/store/offers/ui/OfferSkinType.h"

#include "game/store/offers/ui/OfferBanners.h"
#include "game/store/offers/ui/OfferDialogs.h"

namespace Taleon {

ControllerType OfferSkinType::GetOfferPanelSkin(const QString& skin) {
    return skin == DEFAULT_SALE ? ControllerType::Of<SaleDialog>() : ControllerType::Of<OfferPanel>();
}

ControllerType OfferSkinType::GetOfferBannerSkin(const QString& skin) {
    if (skin == DEFAULT_OFFER) {
        return ControllerType::Of<DefaultOfferBanner>();
    }
    // A skin other than the two named ones gets StockOfferBanner, which handles its own tap.
    return skin == DEFAULT_SALE ? ControllerType::Of<DefaultSaleBanner>() : ControllerType::Of<StockOfferBanner>();
}

ControllerType OfferSkinType::GetOfferStockSkin(const QString& skin) {
    return skin == DEFAULT_SALE ? ControllerType::Of<StockSaleBanner>() : ControllerType::Of<StockOfferBanner>();
}

} // namespace Taleon
