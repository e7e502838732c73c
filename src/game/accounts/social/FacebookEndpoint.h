#pragma once

#include "game/base/api/GameEndpoint.h"

namespace Taleon {

struct FacebookAwardResponse {
    /// The award was granted just now.
    bool Success = false;
    int Award = 0;

    static constexpr auto FIELDS = Fields(FIELD(Success), FIELD(Award));
};

/// Asks for the diamonds that binding a Facebook account earns once.
class FacebookEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<FacebookAwardResponse> GetFacebookAward() {
        return Request<FacebookAwardResponse>(ApiRequest::Create("facebook/takeAward").MaxRetryCount(1).Build());
    }
};

} // namespace Taleon
