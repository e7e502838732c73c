/*
 * Sends the three award requests: the list, the take of one prize, and the check of wardrobe
 * products. The latter two are marked to act once, and the check first rewrites its products into
 * the form that is sent.
 */
#include "game/story/award/StoryAwardEndpoint.h"

namespace Taleon {
namespace {

constexpr int RETRY_COUNT = 1;

/// A wardrobe product without its actor, which only the answer names.
struct AskedProduct : AwardProductInfo {
    bool AppearanceType = false;

    // The base's fields are listed again here, so that they are sent together with the added one.
    static constexpr auto FIELDS = Fields(AwardProductInfo::FIELDS, FIELD(AppearanceType));
};

} // namespace

Task<std::vector<StoryAwardInfo>> StoryAwardEndpoint::GetStoryAwards() {
    return Request<std::vector<StoryAwardInfo>>(
        ApiRequest::Create("storyAward/getAwards").MaxRetryCount(RETRY_COUNT).Build());
}

// No key is handed to ActOnce, so nothing here ties a second call to an earlier one.
Task<bool> StoryAwardEndpoint::TakeSelectedAward(int selectAwardId) {
    return Request<bool>(ApiRequest::Create("storyAward/takeSelectedAward")
                             .AddParam("selectAwardId", selectAwardId)
                             .MaxRetryCount(RETRY_COUNT)
                             .ActOnce()
                             .Build());
}

Task<std::vector<WardrobeAwardProductInfo>>
StoryAwardEndpoint::CheckTakedWardrobeAwards(const std::vector<AwardProductInfo>& productsInfo, int bookId) {
    std::vector<AskedProduct> asked;
    for (const AwardProductInfo& product : productsInfo) {
        // Copies the product into the base part; AppearanceType keeps its default, false.
        asked.push_back({product});
    }
    return Request<std::vector<WardrobeAwardProductInfo>>(ApiRequest::Create("storyAward/checkTakedWardrobeAwards")
                                                              .AddParam("productsInfo", asked)
                                                              .AddParam("bookId", bookId)
                                                              .MaxRetryCount(RETRY_COUNT)
                                                              .ActOnce()
                                                              .Build());
}

} // namespace Taleon
