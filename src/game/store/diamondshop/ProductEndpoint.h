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
    /// Each sent again with the key of one whose answer was lost gets that one's answer, and is charged once.
    Task<Ref<DiamondShopResponse>> BuyChoice(int bookId, int chapterId, const ChoiceOptionModel& option,
                                             PlacePurchaseType placePurchaseItem, QString key = {});
    Task<Ref<ChoicePassResponse>> BuyChoiceWithPass(int bookId, const ChoiceOptionModel& option, int passId,
                                                    QString key = {});
    Task<Ref<DiamondShopResponse>> BuyItem(int bookId, int chapterId, const InventoryItem& item,
                                           PlacePurchaseType placePurchaseItem, QString key = {});
};

} // namespace Taleon
