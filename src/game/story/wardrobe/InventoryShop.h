#pragma once

#include "game/common/TryKeys.h"
#include "platform/async/Task.h"

namespace Taleon {

class DialogManager;
class PlayerService;
class ProductService;
struct BookOffer;
struct InventoryItem;

/// Sells the wardrobe items of one chapter for diamonds, and tells the reader why when it cannot.
class InventoryShop final : public Object {
public:
    InventoryShop(Ref<PlayerService> playerService, Ref<DialogManager> dialogManager,
                  Ref<ProductService> productService, int bookId, int chapterId);

    /// Null while the book has none.
    Ref<BookOffer> Offer;

    /// What the reader would pay now.
    int PriceOf(const InventoryItem& item) const;
    /// True once the server has confirmed the purchase.
    Task<bool> BuyItem(Ref<InventoryItem> item);

private:
    Ref<PlayerService> _playerService;
    Ref<DialogManager> _dialogManager;
    Ref<ProductService> _productService;
    int _bookId;
    int _chapterId;
    /// By item: a purchase tried again after its answer was lost is charged once.
    TryKeys _tryKeys;
};

} // namespace Taleon
