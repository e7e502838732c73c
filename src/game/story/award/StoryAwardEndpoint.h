#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/billing/AwardProductInfo.h"
#include "game/story/award/StoryAwardInfo.h"

namespace Taleon {

/// The server's store of awards won outside the chapters.
class StoryAwardEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<StoryAwardInfo>> GetStoryAwards();
    /// True when the server granted it.
    Task<bool> TakeSelectedAward(int selectAwardId);
    /// Those of the products that the player has won.
    Task<std::vector<WardrobeAwardProductInfo>>
    CheckTakedWardrobeAwards(const std::vector<AwardProductInfo>& productsInfo, int bookId);
};

} // namespace Taleon
