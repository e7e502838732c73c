/*
 * Holds the owned products by book and keeps them, the diamond balance and the passes in step with
 * the server's answers. Init fills the list; a successful purchase then replaces the entry of its
 * book with the list in the answer. When a request fails but may still have been carried out, the
 * state is read again before the failure is rethrown.
 */
#include "game/store/diamondshop/ProductService.h"

#include "core/api/RequestFate.h"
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
    // The server's list is flat and is grouped here: products of books 3, 3 and 7 give two
    // entries.
    for (const Product& product : all) {
        _products[product.BookId].push_back(product);
    }
}

bool ProductService::Contains(int bookId, const QString& product) const {
    // A lookup with find adds no entry, and a book without one counts as owning nothing.
    const auto owned = _products.find(bookId);
    return owned != _products.end() && std::ranges::count(*owned, product, &Product::Name) > 0;
}

// Never returns normally, and its callers rely on that: their code after it is reached only when
// the request did not fail.
Task<> ProductService::CatchUpAndRethrow(int bookId, std::exception_ptr failure) {
    // NOT_YET means that the request may have reached the server although no answer came back.
    // With other fates there is nothing to catch up on.
    if (FateOf(failure) == RequestFate::NOT_YET) {
        co_await _players->CatchUpWithServer();
        try {
            UpdateProducts(bookId, co_await ProductsOf(bookId));
        } catch (const Exception&) {
            // The products held stand until the next read.
        }
    }
    std::rethrow_exception(failure);
}

Task<std::vector<Product>> ProductService::ProductsOf(int bookId) {
    std::vector<Product> all = co_await _api->Product()->GetAll();
    std::erase_if(all, [bookId](const Product& product) { return product.BookId != bookId; });
    co_return all;
}

Task<BuyChoiceResult> ProductService::BuyChoice(int bookId, int chapterId, Ref<ChoiceOptionModel> option,
                                                PlacePurchaseType placePurchaseItem, QString key) {
    Ref<DiamondShopResponse> answer;
    std::exception_ptr failure;
    try {
        answer = co_await _api->Product()->BuyChoice(bookId, chapterId, *option, placePurchaseItem, std::move(key));
    } catch (...) {
        // The failure is carried out of the handler because C++ does not allow co_await inside a
        // catch block.
        failure = std::current_exception();
    }
    if (failure) {
        co_await CatchUpAndRethrow(bookId, failure);
    }
    // A refusal leaves the products and the balance alone. The caller finds the reason in the
    // answer and recognises the refusal by the null option.
    if (!answer->Success) {
        co_return BuyChoiceResult{answer, nullptr};
    }
    ApplyPurchase(bookId, *answer);
    co_return BuyChoiceResult{answer, option};
}

Task<Ref<DiamondShopResponse>> ProductService::BuyItem(int bookId, int chapterId, Ref<InventoryItem> item,
                                                       PlacePurchaseType placePurchaseItem, QString key) {
    Ref<DiamondShopResponse> answer;
    std::exception_ptr failure;
    try {
        answer = co_await _api->Product()->BuyItem(bookId, chapterId, *item, placePurchaseItem, std::move(key));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await CatchUpAndRethrow(bookId, failure);
    }
    if (answer->Success) {
        ApplyPurchase(bookId, *answer);
    }
    co_return answer;
}

Task<ChoicePassResponseStatus> ProductService::UseChoicePass(int bookId, Ref<ChoiceOptionModel> option,
                                                             Ref<ChoicePass> choicePass, QString key) {
    Ref<ChoicePassResponse> answer;
    std::exception_ptr failure;
    try {
        answer = co_await _api->Product()->BuyChoiceWithPass(bookId, *option, choicePass->Id, std::move(key));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A pass is spent here and not diamonds, so the passes are read again in place of the
        // balance.
        if (FateOf(failure) == RequestFate::NOT_YET) {
            // A pass used with its answer lost shows in the passes read again.
            try {
                co_await _choicePasses->Init();
            } catch (const Exception&) {
                // The passes held stand until the next read.
            }
        }
        std::rethrow_exception(failure);
    }
    if (answer->Status == ChoicePassResponseStatus::SUCCESS) {
        UpdateProducts(bookId, answer->Products);
        _choicePasses->SetPasses(answer->ChoicePasses);
    } else {
        // A refusal such as USED or NO_PASS suggests that the passes held here are out of date, so
        // they are loaded anew.
        co_await _choicePasses->Init();
    }
    co_return answer->Status;
}

// Call it only for a successful answer. DiamondCount is the new balance and not the cost: an
// answer with 40 left and 10 real diamonds spent sets the balance to 40 and reports 10.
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
