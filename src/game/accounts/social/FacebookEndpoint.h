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

    /// Its caller tells a failure. Sent again with the key of one whose answer was lost, it gets that one's answer.
    Task<FacebookAwardResponse> GetFacebookAward(QString key = {}) {
        return Request<FacebookAwardResponse>(ApiRequest::Create("facebook/takeAward")
                                                  .MaxRetryCount(1)
                                                  .ActOnce(std::move(key))
                                                  .FireOnError(false)
                                                  .Build());
    }
};

} // namespace Taleon
