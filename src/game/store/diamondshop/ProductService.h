#pragma once

#include "core/events/MessageBus.h"
#include "core/ioc/Injection.h"
#include "game/store/diamondshop/ProductModels.h"
#include "platform/async/Task.h"

namespace Taleon {

class ChoicePassService;
class GameApiClient;
class PlayerService;
struct InventoryItem;
struct SpentRealDiamondsEvent;

/// Knows which premium answers and items the player owns in each book, and buys more for diamonds or a pass.
/// The server's refusal is an answer; a failed request fails the task and changes nothing.
class ProductService : public Object {
public:
    static void Describe(Injections<ProductService>& d);

    /// Replaces what is known only once the server has answered.
    Task<> Init();
    Task<> ReInit() { return Init(); }
    void Clear() { _products.clear(); }

    std::vector<Product> GetByBook(int bookId) const { return _products.value(bookId); }
    bool Contains(int bookId, const QString& product) const;
    void UpdateProducts(int bookId, const std::vector<Product>& products) { _products.insert(bookId, products); }

    /// `key` is the same for every try of one purchase until one is answered, so that it is charged once. A purchase
    /// that did not go through as far as this device knows reads the balance again before it fails.
    Task<BuyChoiceResult> BuyChoice(int bookId, int chapterId, Ref<ChoiceOptionModel> option,
                                    PlacePurchaseType placePurchaseItem, QString key);
    Task<ChoicePassResponseStatus> UseChoicePass(int bookId, Ref<ChoiceOptionModel> option, Ref<ChoicePass> choicePass,
                                                 QString key);
    Task<Ref<DiamondShopResponse>> BuyItem(int bookId, int chapterId, Ref<InventoryItem> item,
                                           PlacePurchaseType placePurchaseItem, QString key);
    /// Tells the statistics how many bought diamonds a purchase or a chapter took; none is not news.
    void LogSpentRealDiamonds(int amount) const;

private:
    void ApplyPurchase(int bookId, const DiamondShopResponse& answer);
    /// Rethrows the failure, once the balance and the products are read again where it may have been carried out.
    Task<> CatchUpAndRethrow(int bookId, std::exception_ptr failure);
    Task<std::vector<Product>> ProductsOf(int bookId);

    Ref<GameApiClient> _api;
    Ref<PlayerService> _players;
    Ref<ChoicePassService> _choicePasses;
    Ref<Publisher<SpentRealDiamondsEvent>> _spentDiamonds;
    QHash<int, std::vector<Product>> _products;
};

} // namespace Taleon
