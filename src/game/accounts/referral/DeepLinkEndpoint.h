#pragma once

#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// Tells the server which advertisement brought the player.
class DeepLinkEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;
    using Value = std::optional<QString>;

    /// Never fails.
    Task<> SendInfo(const Value& network, const Value& campaign, const Value& adSet, const Value& creative);
};

} // namespace Taleon
