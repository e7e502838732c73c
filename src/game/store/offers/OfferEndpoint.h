#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/offers/OfferModels.h"

namespace Taleon {

/// The catalogue of offers and the player's own. No failure here raises the error event.
class OfferEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<PlayerOffers> GetPlayerOffers() { return Request<PlayerOffers>(Quiet("offer/getPlayerOffers")); }
    Task<std::vector<Ref<OfferDescriptor>>> GetOfferDescriptors() {
        return Request<std::vector<Ref<OfferDescriptor>>>(Quiet("offer/getOfferDescriptors"));
    }

private:
    static Ref<ApiRequest> Quiet(const QString& path) {
        return ApiRequest::Create(path).MaxRetryCount(1).FireOnError(false).Build();
    }
};

} // namespace Taleon
