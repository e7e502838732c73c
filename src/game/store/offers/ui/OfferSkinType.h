#pragma once

#include "ui/binding/ControllerType.h"

namespace Taleon {

/// Which classes and pictures show an offer: a countdown offer, or a dated sale.
namespace OfferSkinType {

inline constexpr auto DEFAULT_OFFER = "default";
inline constexpr auto DEFAULT_SALE = "defaultSale";

/// The home screen's pop-up, the shop's banner and the gift centre's. Each takes the OfferDescriptor first.
ControllerType GetOfferPanelSkin(const QString& skin);
ControllerType GetOfferBannerSkin(const QString& skin);
ControllerType GetOfferStockSkin(const QString& skin);

inline QString GetOfferBannerImage(const QString& image) {
    return "Assets/Screen/Banner/tx" + image + "Banner@embededsync";
}
inline QString GetOfferFullImage(const QString& image) {
    return "Assets/Screen/Banner/tx" + image + "Full@embededsync";
}
inline QString GetOfferStockImage(const QString& image) {
    return "tx" + image + "Stock";
}

} // namespace OfferSkinType

} // namespace Taleon
