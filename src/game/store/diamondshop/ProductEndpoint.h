#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/diamondshop/ProductModels.h"

namespace Taleon {

struct InventoryItem;

/// Buys premium answers and wardrobe items. An answer that cannot be read is null.
class ProductEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<Product>> GetAll();
    Task<Ref<DiamondShopResponse>> BuyChoice(int bookId, int chapterId, const ChoiceOptionModel& option,
                                             PlacePurchaseType placePurchaseItem);
    Task<Ref<ChoicePassResponse>> BuyChoiceWithPass(int bookId, const ChoiceOptionModel& option, int passId);
    Task<Ref<DiamondShopResponse>> BuyItem(int bookId, int chapterId, const InventoryItem& item,
                                           PlacePurchaseType placePurchaseItem);
};

} // namespace Taleon
