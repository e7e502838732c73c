/*
 * Sends the product requests: one reads what the player owns, and three buy. The three start from
 * PurchaseIn, add the fields of what is bought and pass the caller's key to ActOnce, so that a
 * repeat counts as the same purchase. Nothing is kept here; the caller has to apply the answers.
 */
#include "game/store/diamondshop/ProductEndpoint.h"

#include "engine/model/ChoiceModel.h"
#include "engine/state/Inventory.h"

namespace Taleon {

namespace {

// Purchases share the book and a limit of one retry. The builder comes back unfinished: a caller
// adds its own fields and must end with Build.
ApiRequest::Builder PurchaseIn(int bookId, const QString& path) {
    return ApiRequest::Create(path).MaxRetryCount(1).AddParam("bookId", bookId);
}

} // namespace

Task<std::vector<Product>> ProductEndpoint::GetAll() {
    // No book is given, so the answer spans the player's books, and a caller that wants one book
    // has to filter.
    return Request<std::vector<Product>>(ApiRequest::Create("products/all").Build());
}

Task<Ref<DiamondShopResponse>> ProductEndpoint::BuyChoice(int bookId, int chapterId, const ChoiceOptionModel& option,
                                                          PlacePurchaseType placePurchaseItem, QString key) {
    // This is not a coroutine: the option is read while the request is built, before the task is
    // handed back.
    return Request<Ref<DiamondShopResponse>>(
        PurchaseIn(bookId, "products/buyChoiceV2")
            .AddParam("chapterId", chapterId)
            .AddParam("choiceKey", option.ChoiceKey)
            .AddParam("optionKey", option.Key)
            .AddParam("productId", option.Product)
            .AddParam("price", option.Price)
            .AddParam("placePurchaseItem", EnumXmlName(placePurchaseItem))
            .AddParam("inventory", ChoiceTypeExtensions::IsInventoryItem(option.Type))
            .ActOnce(std::move(key))
            .Build());
}

Task<Ref<ChoicePassResponse>> ProductEndpoint::BuyChoiceWithPass(int bookId, const ChoiceOptionModel& option,
                                                                 int passId, QString key) {
    // The pass pays here, so passId is sent in place of a price.
    return Request<Ref<ChoicePassResponse>>(PurchaseIn(bookId, "products/buyChoiceWithPass")
                                                .AddParam("productId", option.Product)
                                                .AddParam("passId", passId)
                                                .ActOnce(std::move(key))
                                                .Build());
}

Task<Ref<DiamondShopResponse>> ProductEndpoint::BuyItem(int bookId, int chapterId, const InventoryItem& item,
                                                        PlacePurchaseType placePurchaseItem, QString key) {
    return Request<Ref<DiamondShopResponse>>(PurchaseIn(bookId, "products/buyItemV2")
                                                 .AddParam("chapterId", chapterId)
                                                 .AddParam("productId", item.Product)
                                                 .AddParam("item", item.Key)
                                                 .AddParam("price", item.Price)
                                                 .AddParam("placePurchaseItem", EnumXmlName(placePurchaseItem))
                                                 .ActOnce(std::move(key))
                                                 .Build());
}

} // namespace Taleon
