#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/promo/PromoAwardResponse.h"

namespace Taleon {

/// Redeems promo codes, exactly as they were typed. A failure raises no error event: the code's dialog tells it. Sent
/// again with the key of a try whose answer was lost, a code is answered as it was then, and not spent again.
class PromoEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<Ref<PromoAwardResponse>> ApplyPromo(const QString& promocode, QString key = {}) {
        return Request<Ref<PromoAwardResponse>>(ApiRequest::Create("promo/apply")
                                                    .AddParam("promo", promocode)
                                                    .MaxRetryCount(5)
                                                    .ActOnce(std::move(key))
                                                    .FireOnError(false)
                                                    .Build());
    }
};

} // namespace Taleon
