#pragma once

#include "game/analytics/news/GameNewsResponse.h"
#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// Fetches the latest news for this country, version and platform.
class GameNewsEndpoint final : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<GameNewsResponse>> GetLastNews(const std::optional<QString>& country);
};

} // namespace Taleon
