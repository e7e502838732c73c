#pragma once

#include "platform/base/Members.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// The paid products of one chapter's script.
struct ProductsGroup {
    OrderedMap<QString, int> Products;  ///< Product to price.
    OrderedMap<QString, QString> Items; ///< Product to the wardrobe item or option that it buys.

    static constexpr auto FIELDS = Fields(FIELD(Products), FIELD(Items));
};

} // namespace Taleon
