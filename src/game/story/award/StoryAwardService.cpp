/*
 * Passes award requests on to the endpoint, and answers from a fresh list whether an award is
 * among those won.
 */
#include "game/story/award/StoryAwardService.h"

#include "engine/state/ProductsGroup.h"
#include "game/story/award/StoryAwardEndpoint.h"

namespace Taleon {

void StoryAwardService::Describe(Injections<StoryAwardService>& d) {
    d.Inject(&StoryAwardService::_apiClient);
}

Task<std::vector<StoryAwardInfo>> StoryAwardService::GetAwards() {
    return _apiClient->StoryAward()->GetStoryAwards();
}

Task<bool> StoryAwardService::TakeSelectedAward(int selectAwardId) {
    return _apiClient->StoryAward()->TakeSelectedAward(selectAwardId);
}

Task<bool> StoryAwardService::IsTakedAward(StoryAwardInfo takedAward) {
    const std::vector<StoryAwardInfo> awards = co_await GetAwards();
    // Equality covers the player, the type and the exact text of AwardInfo.
    co_return std::ranges::count(awards, takedAward) > 0;
}

Task<std::vector<WardrobeAwardProductInfo>>
StoryAwardService::CheckTakedWardrobeAwards(const ProductsGroup& productsGroup, int bookId) {
    std::vector<AwardProductInfo> products;
    for (const auto& [productId, price] : productsGroup.Products) {
        // Joins each price with the item kept under the same product id.
        products.push_back({productId, productsGroup.Items.Get(productId), price});
    }
    // The endpoint copies the products before it returns its task, so this local list need not
    // outlive the call.
    return _apiClient->StoryAward()->CheckTakedWardrobeAwards(products, bookId);
}

} // namespace Taleon
