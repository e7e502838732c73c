#pragma once

#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// Where the player stands in the row of free diamonds. Times are in seconds.
struct AdDiamondInfo {
    int AvailableCount = 0;
    /// Until the state should be asked for again.
    int NextTime = 0;
    int TimeBeforeAvailable = 0;

    static constexpr auto FIELDS = Fields(FIELD(AvailableCount), FIELD(NextTime), FIELD(TimeBeforeAvailable));
};

struct AdDiamondResponse {
    int Award = 0;
    bool Success = false;
    int PlayerDiamondCount = 0;
    Taleon::AdDiamondInfo AdDiamondInfo;

    static constexpr auto FIELDS =
        Fields(FIELD(Award), FIELD(Success), FIELD(PlayerDiamondCount), FIELD(AdDiamondInfo));
};

/// The diamonds of each position of the row; absent when the server names none.
using AdDiamondAwards = std::optional<std::vector<int>>;

/// The requests of free diamonds. A failed award is told by the panel that took it, which knows what it may have paid.
class AdDiamondEndpoint final : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<AdDiamondInfo> GetAdDiamond();
    Task<AdDiamondAwards> GetActualAward();
    /// Paid once for a view, though its answer is lost and it is sent again with the same key.
    Task<AdDiamondResponse> TakeAward(int adRequestId, bool isDummy, QString key = {});
};

/// Diamonds for watching ads. The server decides everything, and nothing is kept here.
class AdDiamondService final : public Object {
public:
    static void Describe(Injections<AdDiamondService>& d) { d.Inject(&AdDiamondService::_apiClient); }

    Task<AdDiamondInfo> Get() { return _apiClient->AdDiamond()->GetAdDiamond(); }
    Task<AdDiamondAwards> GetActualAward() { return _apiClient->AdDiamond()->GetActualAward(); }
    Task<AdDiamondResponse> TakeAward(int adRequestId, bool isDummy) {
        return _apiClient->AdDiamond()->TakeAward(adRequestId, isDummy);
    }

private:
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon
