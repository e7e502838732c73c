/*
 * Prices an item with the book's offer and carries out its purchase. BuyItem checks the diamonds
 * first, then sends the request under a try key for that item, and explains a refusal or failure
 * before it returns false. It does not put the item on; the caller does that after true.
 */
#include "game/story/wardrobe/InventoryShop.h"

#include "core/logging/LoggerFactory.h"
#include "engine/state/Inventory.h"
#include "game/books/model/BookOffer.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/store/shop/ProductRefusal.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("InventoryPanel");

} // namespace

InventoryShop::InventoryShop(Ref<PlayerService> playerService, Ref<DialogManager> dialogManager,
                             Ref<ProductService> productService, int bookId, int chapterId)
    : _playerService(std::move(playerService)),
      _dialogManager(std::move(dialogManager)),
      _productService(std::move(productService)),
      _bookId(bookId),
      _chapterId(chapterId) {}

int InventoryShop::PriceOf(const InventoryItem& item) const {
    return Offer ? Offer->DiscountedPrice(item.Price) : item.Price;
}

Task<bool> InventoryShop::BuyItem(Ref<InventoryItem> item) {
    // With a price of 50 and 30 diamonds, 20 are missing: the dialog is opened for 20 and no
    // request is sent. With exactly 50, nothing is missing and the purchase goes on.
    if (const int missing = PriceOf(*item) - _playerService->Player()->DiamondCount; missing > 0) {
        _dialogManager->ShowModal<FastBuyDialog>(0, missing, true);
        co_return false;
    }
    auto status = ProductFailStatus::NONE;
    std::exception_ptr failed;
    try {
        const auto answer = co_await DialogManagerHelper::WhileLoading(
            _dialogManager,
            _productService->BuyItem(_bookId, _chapterId, item, PlacePurchaseType::INVENTORY, _tryKeys.For(item->Key)));
        // Any answer settles the key without a failure, a refusal included; an exception is handed
        // to Settle below.
        _tryKeys.Settle(item->Key, nullptr);
        if (answer->Success) {
            co_return true;
        }
        status = answer->ProductFailStatus;
    } catch (const Exception& failure) {
        LOG->Warn(QString("buy item failed. bookId=%1, chapterId=%2, product: %3")
                      .arg(_bookId)
                      .arg(_chapterId)
                      .arg(item->Product),
                  failure);
        // Kept for later because C++ does not allow co_await inside a catch block, and the
        // explanation below has to be awaited.
        failed = std::current_exception();
        _tryKeys.Settle(item->Key, failed);
    }
    if (_dialogManager) {
        co_await ExplainProductRefusal(_dialogManager, status, _playerService->Player()->Id, item->Product, item->Price,
                                       failed);
    }
    co_return false;
}

} // namespace Taleon
