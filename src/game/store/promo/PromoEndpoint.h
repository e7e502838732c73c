#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/promo/PromoAwardResponse.h"

namespace Taleon {

/// Redeems promo codes, exactly as they were typed. A failure raises no error event: the code's dialog tells it.
class PromoEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<Ref<PromoAwardResponse>> ApplyPromo(const QString& promocode) {
        return Request<Ref<PromoAwardResponse>>(
            ApiRequest::Create("promo/apply").AddParam("promo", promocode).MaxRetryCount(5).FireOnError(false).Build());
    }
};

} // namespace Taleon
