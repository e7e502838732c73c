#pragma once

#include "game/store/choicepass/ChoicePass.h"
#include "platform/base/Ref.h"

namespace Taleon {

struct ChoiceOptionModel;

/// A premium answer or wardrobe item that the player owns in a book.
struct Product {
    int Id = 0;
    int PlayerId = 0;
    int BookId = 0;
    QString Name;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(PlayerId), FIELD(BookId), FIELD(Name));
};

enum class ProductFailStatus { NONE, NOT_ENOUGH_DIAMONDS, HACKER, NO_PRODUCTS };
ENUM_TABLE(ProductFailStatus, NONE, NOT_ENOUGH_DIAMONDS, HACKER, NO_PRODUCTS)

enum class PlacePurchaseType { OTHER, CHOICE, INVENTORY };
ENUM_TABLE(PlacePurchaseType, {OTHER, "other"}, {CHOICE, "choice"}, {INVENTORY, "inventory"})

struct DiamondShopResponse {
    int DiamondCount = 0;
    bool Success = false;
    /// All that the player now owns in the book.
    std::vector<Product> Products;
    /// How many of the spent diamonds had been bought for money.
    int RealDiamondsSpent = 0;
    Taleon::ProductFailStatus ProductFailStatus = ProductFailStatus::NONE;

    static constexpr auto FIELDS = Fields(FIELD(DiamondCount), FIELD(Success), FIELD(Products),
                                          FIELD(RealDiamondsSpent), FIELD(ProductFailStatus));
};

struct BuyChoiceResult {
    Ref<Taleon::DiamondShopResponse> DiamondShopResponse;
    /// Null unless it was bought.
    Ref<Taleon::ChoiceOptionModel> ChoiceOptionModel;
};

enum class ChoicePassResponseStatus { FAILURE, SUCCESS, NO_PASS, USED };
ENUM_TABLE(ChoicePassResponseStatus, FAILURE, SUCCESS, NO_PASS, USED)

struct ChoicePassResponse {
    ChoicePassResponseStatus Status = ChoicePassResponseStatus::FAILURE;
    std::vector<Product> Products;
    /// The passes that are left.
    std::vector<Ref<ChoicePass>> ChoicePasses;

    static constexpr auto FIELDS = Fields(FIELD(Status), FIELD(Products), FIELD(ChoicePasses));
};

} // namespace Taleon
