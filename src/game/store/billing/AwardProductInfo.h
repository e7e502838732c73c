#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// A paid product of a chapter script, and what it unlocks.
struct AwardProductInfo {
    QString ProductId;
    QString ProductItem;
    int ProductPrice = 0;

    static constexpr auto FIELDS = Fields(FIELD(ProductId), FIELD(ProductItem), FIELD(ProductPrice));
};

/// A paid wardrobe product, as it travels in the check for wardrobe awards.
struct WardrobeAwardProductInfo : AwardProductInfo {
    QString ActorName = "";
    /// An appearance, as opposed to clothes.
    bool AppearanceType = false;

    static constexpr auto FIELDS = Fields(AwardProductInfo::FIELDS, FIELD(ActorName), FIELD(AppearanceType));
};

} // namespace Taleon
