#include "game/store/diamondshop/ProductService.h"

#include "core/stats/StatsEvents.h"
#include "game/player/service/PlayerService.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/diamondshop/ProductEndpoint.h"

namespace Taleon {

void ProductService::Describe(Injections<ProductService>& d) {
    d.Inject(&ProductService::_api, &ProductService::_players, &ProductService::_choicePasses,
             &ProductService::_spentDiamonds);
}

Task<> ProductService::Init() {
    const std::vector<Product> all = co_await _api->Product()->GetAll();
    _products.clear();
    for (const Product& product : all) {
        _products[product.BookId].push_back(product);
    }
}

bool ProductService::Contains(int bookId, const QString& product) const {
    const auto owned = _products.find(bookId);
    return owned != _products.end() && std::ranges::count(*owned, product, &Product::Name) > 0;
}

Task<BuyChoiceResult> ProductService::BuyChoice(int bookId, int chapterId, Ref<ChoiceOptionModel> option,
                                                PlacePurchaseType placePurchaseItem) {
    const Ref<DiamondShopResponse> answer =
        co_await _api->Product()->BuyChoice(bookId, chapterId, *option, placePurchaseItem);
    if (!answer->Success) {
        co_return BuyChoiceResult{answer, nullptr};
    }
    ApplyPurchase(bookId, *answer);
    co_return BuyChoiceResult{answer, option};
}

Task<Ref<DiamondShopResponse>> ProductService::BuyItem(int bookId, int chapterId, Ref<InventoryItem> item,
                                                       PlacePurchaseType placePurchaseItem) {
    const Ref<DiamondShopResponse> answer =
        co_await _api->Product()->BuyItem(bookId, chapterId, *item, placePurchaseItem);
    if (answer->Success) {
        ApplyPurchase(bookId, *answer);
    }
    co_return answer;
}

Task<ChoicePassResponseStatus> ProductService::UseChoicePass(int bookId, Ref<ChoiceOptionModel> option,
                                                             Ref<ChoicePass> choicePass) {
    const Ref<ChoicePassResponse> answer = co_await _api->Product()->BuyChoiceWithPass(bookId, *option, choicePass->Id);
    if (answer->Status == ChoicePassResponseStatus::SUCCESS) {
        UpdateProducts(bookId, answer->Products);
        _choicePasses->SetPasses(answer->ChoicePasses);
    } else {
        co_await _choicePasses->Init();
    }
    co_return answer->Status;
}

void ProductService::ApplyPurchase(int bookId, const DiamondShopResponse& answer) {
    UpdateProducts(bookId, answer.Products);
    _players->SetDiamonds(answer.DiamondCount);
    LogSpentRealDiamonds(answer.RealDiamondsSpent);
}

void ProductService::LogSpentRealDiamonds(int amount) const {
    if (amount > 0) {
        _spentDiamonds->Publish(SpentRealDiamondsEvent::INFO, {amount});
    }
}

} // namespace Taleon
