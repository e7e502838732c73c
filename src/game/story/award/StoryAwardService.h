#pragma once

#include "core/ioc/Injection.h"
#include "game/store/billing/AwardProductInfo.h"
#include "game/story/award/StoryAwardInfo.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;
struct ProductsGroup;

/// The awards that the player has won outside the chapters. Nothing is cached, and failures reach the caller.
class StoryAwardService : public Object {
public:
    static void Describe(Injections<StoryAwardService>& d);

    Task<std::vector<StoryAwardInfo>> GetAwards();
    /// Takes the prize at that index among those that the wheel offered; false when the server refuses.
    Task<bool> TakeSelectedAward(int selectAwardId);
    Task<bool> IsTakedAward(StoryAwardInfo takedAward);
    /// Those of a chapter's paid products that the player has won.
    Task<std::vector<WardrobeAwardProductInfo>> CheckTakedWardrobeAwards(const ProductsGroup& productsGroup,
                                                                         int bookId);

private:
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon
